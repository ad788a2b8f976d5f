/*
 * Provides the creation step for a new-object dialog. The callback from Creation receives a type
 * name and a proxy instance, uses IsSortOf to choose between a sheet and a layout, and has Dress
 * carry the proxy's settings over to the new sheet. What was made goes into the journal. RecordOf
 * reads the same settings back from a sheet as a plain record.
 */
#include "SimNewObject.h"

#include "SimDrafting.h"
#include "SimFormats.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimKnowledgeProxy.h"
#include "SimSheetProperties.h"
#include "ZYNCkeTypeProtectedServices.h"
#include "ZYNDibKBENewAttributes.h"
#include "ZYNDrwStdSheetFormat.h"

namespace sim::newobject {
namespace {

bool IsSortOf(const ZYNString& typeName, const char* ancestor) {
  ZYNIType_var type;
  ZYNCke::Boolean answer = ZYNCke::False;
  // The order matters: IsaSortOf needs the type that the first call fills in, and && skips it when
  // that call fails. An unknown type therefore counts as "no", not as an error.
  return SUCCEEDED(ZYNCkeTypeProtectedServices::RetrieveKnowledgeType(typeName, type)) &&
         SUCCEEDED(ZYNCkeTypeProtectedServices::IsaSortOf(type, ZYNUnicodeString(ancestor), answer)) && answer;
}

std::string SimName(ZYNBaseUnknown* object) {
  // The pointer may be an interface on a facet, so GetImpl is used to reach the object that holds
  // the name. Null or a foreign implementation gives an empty name.
  auto* o = dynamic_cast<Object*>(object ? object->GetImpl() : nullptr);
  return o ? o->name : std::string();
}

// Formats `sheet` as the proxy says.
void Dress(Object& sheet, Object& proxy, const StyleCatalog& catalog) {
  std::string standard = knowledge::ProxyText(proxy, DIB_STANDARD).value_or("");
  // The standard's text on the proxy wins; the name of the referenced object is used only when
  // that text is missing or empty.
  if (standard.empty()) standard = SimName(knowledge::ProxyObject(proxy, DIB_STANDARDREP));
  const std::string style = knowledge::ProxyText(proxy, DIB_SHEETSTYLE).value_or("");
  knowledge::SetAttribute(sheet, "Standard", standard);
  knowledge::SetAttribute(sheet, "SheetStyle", style);
  auto* format = sheet.Add<drafting::SheetFormatFacet>();
  // Set only for landscape; missing or different text counts as not landscape.
  format->orientation = knowledge::ProxyText(proxy, DIB_SHEETORIENT).value_or("") == DIB_SHEET_ORIENT_LANDSCAPE;
  // Without a matching standard and style, the new facet keeps the format and size it started
  // with. The loop does not stop at a match, so among styles of equal name the last one wins.
  if (auto styles = catalog.find(standard); styles != catalog.end())
    for (const standards::SheetStyle& s : styles->second)
      if (s.name == style) {
        format->format = drafting::MakeFormat(s.format, s.width, s.height, s.orientationMode).get();
        format->width = s.width;
        format->height = s.height;
      }
}

}  // namespace

SheetRecord RecordOf(Object& sheet) {
  SheetRecord record;
  knowledge::KnowledgeFacet& knowledge = knowledge::Knowledge(sheet);
  record.standard = knowledge.attributes["Standard"];
  record.style = knowledge.attributes["SheetStyle"];
  if (auto* format = sheet.Get<drafting::SheetFormatFacet>()) {
    auto* object = dynamic_cast<Object*>(format->format.get());
    auto* facet = object ? object->Get<drafting::FormatFacet>() : nullptr;
    record.format = facet ? facet->name : std::string();
    record.width = format->width;
    record.height = format->height;
    record.orientation = format->orientation;
  }
  return record;
}

ZYNPLMNewObjectDialog::Creation Creation(Object& drawing, StyleCatalog catalog, std::vector<Ref<Object>>& layouts) {
  // The drawing and layouts are captured by reference and must outlive the callback, while the
  // catalog is moved into it.
  return [&drawing, catalog = std::move(catalog), &layouts](const ZYNString& typeName,
                                                            const ZYNIInstance_var& instance) -> HRESULT {
    auto* proxy = dynamic_cast<Object*>(instance ? instance->GetImpl() : nullptr);
    if (!proxy) return E_FAIL;
    auto sheetName = [](Object& owner) {
      auto* facet = owner.Get<drafting::DrawingFacet>();
      // Numbered from the sheets present before the addition: with two sheets the next is
      // "Sheet.3", and an owner without a drawing facet gives "Sheet.1".
      return "Sheet." + std::to_string((facet ? facet->sheets.size() : 0) + 1);
    };
    if (IsSortOf(typeName, "DIFSheet")) {
      Object* sheet = drafting::AddSheet(drawing, sheetName(drawing));
      Dress(*sheet, *proxy, catalog);
      Journal::Record("newobject.made", {{"type", typeName.CastToCharPtr()}, {"name", sheet->name}});
      return S_OK;
    }
    if (IsSortOf(typeName, "DIFLayout")) {
      Ref<Object> layout = drafting::NewDrawing("Layout." + std::to_string(layouts.size() + 1), "Layout2DL");
      knowledge::SetAttribute(*layout, "AnnotationSet", SimName(knowledge::ProxyObject(*proxy, "DIFAnnotationSet")));
      Object* sheet = drafting::AddSheet(*layout, sheetName(*layout), false, "Sheet2DL");
      Dress(*sheet, *proxy, catalog);
      // This entry keeps the layout alive once the local Ref is gone.
      layouts.push_back(layout);
      Journal::Record("newobject.made", {{"type", typeName.CastToCharPtr()}, {"name", layout->name}});
      return S_OK;
    }
    // A type that is neither a sheet nor a layout creates nothing and leaves no journal record.
    return E_FAIL;
  };
}

}  // namespace sim::newobject
