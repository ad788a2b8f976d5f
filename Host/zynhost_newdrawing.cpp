/*
 * Plays the creation of a drawing sheet or a 2D layout through the new-object dialog and prints
 * each stage. PlayNewDrawing reads the arguments, has AddStandards fill the settings, standards
 * and selection, and only then opens the dialog, so that it finds them in place. In the 3DM mode
 * it first registers a delegate under the identifier the library declared. The user's choices go
 * through Choose, and OK then makes the object whose record is printed. The journal links these
 * steps: its length is noted before an action, and the entries added after that point are the
 * action's effects.
 */
#include "zynhost_newdrawing.h"

#include "ZYNBaseUnknown.h"

// The host does not link the library: the delegate interface's identifier
// is the one the library declared to the object modeler, read when the
// command runs, rather than the library's exported variable.
namespace {
// Filled by PlayNewDrawing in the 3DM mode only, before the delegate is registered. The FL mode
// leaves it as it is.
IID g_delegateIID{};
}
// Hands out the address rather than the value, so code that uses the macro below sees the
// identifier even though it is filled in at run time.
const IID* ZynHostDelegateIID() { return &g_delegateIID; }
// Has to stand before the interface header is included, so that the header's uses of the name
// expand too. The declaration there then redeclares the function above, which is why the return
// type must stay a pointer to const IID.
#define IID_ZYNIDifDelegateAttributesForNew (*ZynHostDelegateIID())
// The header's declaration of the identifier becomes one of the function.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wparentheses"
#include "ZYNIDifDelegateAttributesForNew.h"
#pragma GCC diagnostic pop

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "SimDialogPage.h"
#include "SimFrame.h"
#include "SimJournal.h"
#include "SimKnowledge.h"
#include "SimKnowledgeProxy.h"
#include "SimNamedStandards.h"
#include "SimNewObject.h"
#include "SimSettings.h"
#include "SimStandardProductData.h"
#include "ZYNDictionary.h"
#include "ZYNDlgCombo.h"
#include "ZYNFrmEditor.h"
#include "ZYNICkeObject.h"
#include "ZYNPLMNewObjectDialog.h"
#include "ZYNPLMNewSpecificPage.h"

namespace host {
namespace {

using sim::standards::SheetStyle;

// The 3D mode's settings, as the library of that mode would name them.
class Delegate3DM : public ZYNIDifDelegateAttributesForNew {
  ZYN_DECLARE_CLASS(Delegate3DM)
 public:
  // The type named here is the one AddStandards gives the annotation set it selects in the current
  // editor.
  HRESULT GetContextTypes(IID& iid, ZYNListValZYNUnicodeString& types) override {
    iid = IID_ZYNICkeObject;
    types.Append(ZYNUnicodeString("DIFAnnotationSet"));
    return S_OK;
  }
  // Points at the setting where AddStandards stores the company standard's identifier.
  HRESULT GetStandardSettingLocation(ZYNString& repository, ZYNString& key) override {
    repository = "3DMEditorStandards";
    key = "standard";
    return S_OK;
  }
  // Points at the preference that AddStandards sets to "Company D".
  HRESULT GetSheetStylePreferenceLocation(ZYNString& repository, ZYNString& key) override {
    repository = "3DMEditor";
    key = "DrawingStyleName";
    return S_OK;
  }
  // Answers success and leaves the argument untouched, so this mode imposes no standard.
  HRESULT GetImposedStandard(ZYNBaseUnknown_var&) override { return 0; }
};
// The late type name must equal the one PlayNewDrawing passes to ZYNFillDictionary.
ZYN_IMPLEMENT_CLASS(Delegate3DM, ZYNMetaKind_DataExtension, ZYNBaseUnknown::MetaObject(),
                    "ZYNDifDelegateAttributesForNew_3DM", "Host")
ZYNBaseUnknown* MakeDelegate3DM() { return new Delegate3DM(); }

// The part after the slash repeats the physicalId set in AddStandards, so the two have to change
// together.
constexpr const char* kCompanyId = "PCCMemDIFStandardRep/000000000000000000000000000000C1";

// Named standards with sheet styles, a product-data standard, the settings
// and preferences of both modes, and an annotation set selected in the
// current editor. Gives the sheet styles by standard, for making sheets.
sim::newobject::StyleCatalog AddStandards(std::vector<sim::Ref<sim::Object>>& kept) {
  sim::newobject::StyleCatalog styles;
  // The catalog is filled before the standards are added from it, so each standard carries the
  // same styles that the creation step later receives.
  styles["ISO"] = {SheetStyle{"ISO A4", 1.0, 0, true, "A4", 210, 297, 0, 0},
                   SheetStyle{"ISO A3", 1.0, 1, true, "A3", 420, 297, 0, 0},
                   SheetStyle{"ISO A0", 0.5, 1, true, "A0", 1189, 841, 0, 1}};
  styles["ANSI"] = {SheetStyle{"ANSI A", 1.0, 0, true, "A", 216, 279, 1, 1},
                    SheetStyle{"ANSI B", 2.0, 1, true, "B", 432, 279, 3, 1}};
  styles["JIS"] = {SheetStyle{"JIS A3", 1.0, 1, true, "A3", 420, 297, 0, 0}};
  sim::standards::AddNamedStandard({"ISO", true, "ISO", styles["ISO"], 0});
  sim::standards::AddNamedStandard({"ANSI", true, "ANSI", styles["ANSI"], 0});
  sim::standards::AddNamedStandard({"JIS", false, "JIS", styles["JIS"], 0});

  sim::stdplm::StandardComponent company;
  company.physicalId = "000000000000000000000000000000C1";
  company.keyText = kCompanyId;
  company.alias = "Company";
  sim::Ref<sim::Object> rep = sim::stdplm::AddStandard(company);
  // The name must be set before it serves as the catalog key below. The key is therefore "Company
  // standard", not the alias "Company".
  rep->name = "Company standard";
  sim::knowledge::Knowledge(*rep);
  styles[rep->name] = {SheetStyle{"Company C", 1.0, 1, true, "C", 559, 432, 0, 0},
                       SheetStyle{"Company D", 1.0, 1, true, "D", 864, 559, 0, 0}};
  sim::standards::SheetStylesOf(*rep).styles = styles[rep->name];
  // The local reference ends with this function; the one in `kept` holds the object for as long as
  // the caller keeps the vector.
  kept.push_back(rep);

  // The FL mode: a named current standard; the product-data one added once.
  for (const char* repository : {"PLMEditorColor", "3DMEditorStandards"}) {
    // The count must match the length of the two lists below, which pair an identifier with its
    // alias by position.
    sim::settings::SetInt(repository, "NumOfStandardPLM", 1);
    sim::settings::SetText(repository, "StandardPLMID", std::vector<std::string>{kCompanyId});
    sim::settings::SetText(repository, "StandardPLM", std::vector<std::string>{"Company"});
  }
  sim::settings::SetText("PLMEditorColor", "standard", "ISO");
  // The flag says how to read the "standard" text: 0 goes with a plain name, here "ISO", and 1
  // with a product-data identifier, as in the 3D mode below.
  sim::settings::SetInt("PLMEditorColor", "IsStandardPLM", 0);
  // The preferred style has to belong to the current standard: "ISO A3" is one of the ISO styles,
  // as "Company D" is one of the company's.
  sim::settings::Preferences("FLEditor").WritePreference("DrawingStyleName", ZYNString("ISO A3"));
  // The 3D mode: the product-data standard is current.
  sim::settings::SetText("3DMEditorStandards", "standard", kCompanyId);
  sim::settings::SetInt("3DMEditorStandards", "IsStandardPLM", 1);
  sim::settings::Preferences("3DMEditor").WritePreference("DrawingStyleName", ZYNString("Company D"));

  sim::Ref<sim::Object> annotationSet = sim::Object::Make("DIFAnnotationSet");
  annotationSet->name = "Annotation Set.1";
  sim::knowledge::Knowledge(*annotationSet);
  sim::knowledge::SetAlias(*annotationSet, "Front annotations");
  ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
  sim::Ref<ZYNPathElement> path = sim::Ref<ZYNPathElement>::Adopt(new ZYNPathElement());
  path->AddChildElement(annotationSet.get());
  editor->GetCSO()->AddElement(path.get());
  kept.push_back(annotationSet);
  return styles;
}

// Text without a final newline still has its last part printed, and a final newline adds no empty
// line. For "a\nb" the second search finds nothing, so the end becomes 3, "b" is printed and start
// 4 ends the loop.
void PrintIndented(const std::string& text, const char* indent) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::printf("%s%s\n", indent, text.substr(start, end - start).c_str());
    start = end + 1;
  }
}

// The journal's entries from `from` on that a user of the dialog would see
// happen: proxy writes, settings and preferences written.
void PrintEffects(std::size_t from) {
  // Reading from a position leaves the journal uncleared. Entries of other channels are passed
  // over in silence.
  const std::vector<sim::Entry>& entries = sim::Journal::Entries();
  for (std::size_t i = from; i < entries.size(); ++i) {
    const sim::Entry& e = entries[i];
    if (e.channel == "knowledge.proxyWrite")
      std::printf("      proxy: %s %s \"%s\"\n", e["attribute"].c_str(), e["kind"] == "object" ? "->" : "=",
                  e["value"].c_str());
    else if (e.channel == "setting.write" || e.channel == "preference.write")
      std::printf("      %s %s.%s = %s\n", e.channel == "setting.write" ? "setting" : "preference",
                  e["repository"].c_str(), e["key"].c_str(), e["value"].c_str());
    else if (e.channel == "host.notify")
      std::printf("      notification %s\n", e["class"].c_str());
  }
}

// Selects the first line whose UTF-8 text equals `line` exactly. False means that the page has no
// such combo or the combo no such line; nothing is selected then.
bool Choose(ZYNDialog* page, const char* comboName, const std::string& line) {
  auto* combo = dynamic_cast<ZYNDlgCombo*>(page->FindChild(comboName));
  if (!combo) return false;
  for (int i = 0; i < combo->GetLineCount(); ++i) {
    ZYNUnicodeString text;
    combo->GetLine(i, text);
    if (text.ToUTF8() == line) {
      // Taken before the selection, so that PrintEffects starts at the first entry the selection
      // causes.
      const std::size_t from = sim::Journal::Entries().size();
      std::printf("    user: %s := %s\n", comboName, line.c_str());
      combo->SetSelect(i, 1);
      PrintEffects(from);
      return true;
    }
  }
  return false;
}

}  // namespace

void PrepareNewDrawing(const std::vector<std::string>& arguments) {
  // The last argument of setenv is 0, so a value already in the environment wins. PlayNewDrawing
  // does not do this itself; the caller has to.
  for (const std::string& a : arguments)
    if (a == "layout") setenv("ZYN_NVexa_LayoutWithASTab_LA", "1", 0);
}

int PlayNewDrawing(const Document& doc, const std::vector<std::string>& arguments) {
  bool layout = false;
  std::string context = "FL";
  // Keeps the order of the arguments, which is the order in which the choices are made. The combo
  // names are string literals, so the stored pointers stay valid.
  std::vector<std::pair<const char*, std::string>> choices;
  const std::map<std::string, const char*> combos = {
      {"standard", "standardCombo"}, {"style", "sheetStyleCombo"}, {"orientation", "orientCombo"}};
  for (const std::string& a : arguments) {
    const std::size_t equal = a.find('=');
    // Splits at the first equals sign: "style=ISO A4" gives "style" and "ISO A4". Without one, the
    // whole argument is the key and the value is empty.
    const std::string key = a.substr(0, equal), value = equal == std::string::npos ? "" : a.substr(equal + 1);
    if (a == "sheet" || a == "layout") {
      // When both words are given, the last one counts.
      layout = a == "layout";
    } else if (key == "context" && (value == "FL" || value == "3DM")) {
      context = value;
    } else if (combos.contains(key) && !value.empty()) {
      // The orientation lines are the catalog's keys.
      choices.emplace_back(combos.at(key), key == "orientation" ? "ZYNStdAndSheetStyleFrame." + value : value);
    } else {
      // Also reached by a known key with an empty value, such as "style=", and by a context other
      // than FL or 3DM. Nothing has been set up at this point.
      std::fprintf(stderr, "zynhost newdrawing: unknown argument '%s'\n", a.c_str());
      return 2;
    }
  }

  // Declared before the dialog's holder and so destroyed after it. `layouts` is handed to the
  // creation step and read again after OK.
  std::vector<sim::Ref<sim::Object>> kept, layouts;
  const sim::newobject::StyleCatalog styles = AddStandards(kept);
  if (context == "3DM") {
    const IID* iid = nullptr;
    // `iid` points into this vector. Static storage keeps the entries alive after the block ends.
    static std::vector<ZYNInterfaceEntry> interfaces;
    interfaces = ZYNListInterfaces();
    for (const ZYNInterfaceEntry& e : interfaces)
      if (e.name == "ZYNIDifDelegateAttributesForNew") iid = &e.iid;
    if (!iid) {
      std::fprintf(stderr, "zynhost newdrawing: the library declared no ZYNIDifDelegateAttributesForNew\n");
      return 2;
    }
    // The copy must be in place before the delegate is registered, since Delegate3DM's interface
    // name expands to this variable.
    g_delegateIID = *iid;
    ZYNFillDictionary("ZYNDifDelegateAttributesForNew_3DM", *iid, &MakeDelegate3DM, Delegate3DM::MetaObject());
  }

  const char* type = layout ? "DIFLayout" : "DIFSheet";
  std::printf("New %s in the %s mode (knowledge type %s)\n", layout ? "2D layout" : "drawing sheet", context.c_str(),
              type);
  sim::Ref<ZYNDialog> holder = sim::Ref<ZYNDialog>::Adopt(new ZYNPLMNewObjectDialog(nullptr, type));
  // A borrowed pointer, valid as long as `holder` keeps the dialog.
  auto* dialog = static_cast<ZYNPLMNewObjectDialog*>(holder.get());
  // The mode and the creation step are both set before Open, and the proxy and page are read only
  // after it succeeded.
  dialog->SetContext(ZYNUnicodeString(context));
  dialog->SetCreation(sim::newobject::Creation(*doc.drawing, styles, layouts));
  if (FAILED(dialog->Open())) {
    std::fprintf(stderr, "zynhost newdrawing: the dialog did not open\n");
    return 2;
  }
  std::printf("  attributes put on the proxy (answer 0x%08X):\n", static_cast<unsigned>(dialog->GetAttributesResult()));
  sim::Object& proxy = *dynamic_cast<sim::Object*>(dialog->GetProxy()->GetImpl());
  for (const sim::knowledge::ProxyFacet::Attribute& a : sim::knowledge::Proxy(proxy).attributes) {
    ZYNIValue_var value(a.value.get());
    // An object attribute is shown by the name of its target, or as an empty reference when there
    // is none; other attributes are shown by their text.
    ZYNBaseUnknown* object = value ? value->AsObject() : nullptr;
    auto* named = dynamic_cast<sim::Object*>(object ? object->GetImpl() : nullptr);
    const auto* parm = dynamic_cast<sim::knowledge::ParmValueFacet*>(value.get());
    if (parm && parm->isObject)
      std::printf("    %-20s -> %s\n", a.name.c_str(), named ? named->name.c_str() : "(empty reference)");
    else
      std::printf("    %-20s = \"%s\"\n", a.name.c_str(), value ? value->GetValueText().ToUTF8().c_str() : "");
  }
  ZYNPLMNewSpecificPage* page = dialog->GetSpecificPage();
  // Tab titles count from 1, while the combo lines further down count from 0.
  for (int i = 1; i <= dialog->GetTabTitles().Size(); ++i)
    std::printf("  tab: %s\n", dialog->GetTabTitles()[i].ToUTF8().c_str());
  // A missing page is no error by itself. It becomes one below if the arguments ask for a choice.
  if (!page) {
    std::printf("  no tab page\n");
  } else {
    std::printf("  page (status %d):\n", page->GetPageStatus());
    PrintIndented(sim::dialog::PrintTree(page), "    ");
    if (auto* standards = dynamic_cast<ZYNDlgCombo*>(page->FindChild("standardCombo")))
      for (int i = 0; i < standards->GetLineCount(); ++i) {
        ZYNUnicodeString text;
        standards->GetLine(i, text);
        std::printf("    standard line %d: %s [%s]\n", i, text.ToUTF8().c_str(), standards->GetLineIcon(i).c_str());
      }
    // Registered before the choices are made, so that notifications they send reach the journal.
    // PrintEffects then shows them in sequence with the proxy and setting writes.
    if (ZYNDialog* frame = page->FindChild("DifFrameForNew"))
      page->AddAnalyseNotificationCB(
          frame, "ZYNStdAndSheetStyleNotification", [](ZYNCommand*, ZYNNotification*, void*) {
            sim::Journal::Record("host.notify", {{"class", "ZYNStdAndSheetStyleNotification"}});
          });
  }
  // The first choice that cannot be made ends the run before OK; the choices before it have
  // already taken effect.
  for (const auto& [combo, line] : choices)
    if (!page || !Choose(page, combo, line)) {
      std::fprintf(stderr, "zynhost newdrawing: the page offers no line '%s' in %s\n", line.c_str(), combo);
      return 2;
    }
  std::printf("  OK offered: %s\n", dialog->IsOKOffered() ? "yes" : "no");
  // An OK that is not offered is a normal outcome to show, so the status is 0.
  if (!dialog->IsOKOffered()) return 0;
  // Marks the end of the journal before OK, so that only objects made by this press are listed.
  const std::size_t before = sim::Journal::Entries().size();
  const HRESULT made = dialog->PressOK();
  std::printf("  OK (0x%08X)\n", static_cast<unsigned>(made));
  const std::vector<sim::Entry>& entries = sim::Journal::Entries();
  for (std::size_t i = before; i < entries.size(); ++i)
    if (entries[i].channel == "newobject.made") std::printf("  made %s\n", entries[i]["name"].c_str());
  // Stays null when a layout was asked for but none was made, and the sheet's record is then left
  // out.
  sim::Object* sheet = nullptr;
  if (layout && !layouts.empty()) {
    std::printf("    annotation set: %s\n",
                sim::knowledge::Knowledge(*layouts.back()).attributes["AnnotationSet"].c_str());
    sheet = layouts.back()->Get<sim::drafting::DrawingFacet>()->sheets.back().get();
  } else if (!layout) {
    // The newest sheet is the last one. If OK failed, this would be a sheet that was there before,
    // so the success test below guards the printout.
    sheet = doc.drawing->Get<sim::drafting::DrawingFacet>()->sheets.back().get();
  }
  if (sheet && SUCCEEDED(made)) {
    const sim::newobject::SheetRecord r = sim::newobject::RecordOf(*sheet);
    std::printf("    sheet %s: standard %s, style %s, format %s (%g x %g), %s\n", sheet->name.c_str(),
                r.standard.c_str(), r.style.c_str(), r.format.empty() ? "(none)" : r.format.c_str(), r.width, r.height,
                r.orientation ? "landscape" : "portrait");
  }
  return 0;
}

}  // namespace host
