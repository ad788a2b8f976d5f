// A small document whose objects are of the late types that the library
// answers availability questions for: a label, a table, a view text, the
// drawing, its sheet, a 2D detail inside a 2D-layout container, a view and a
// ditto. Every object carries what the adapters' shared rules read (an
// inherited lock, a catalog integration, a defined display area, a
// positioning link, a sheet context), so that each class's own rules show.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ContextualMenuInfosFixture.h"
#include "SimAnnotations.h"
#include "SimDittos.h"
#include "SimDraftingAvailability.h"
#include "SimDraftingSettings.h"
#include "SimSettings.h"
#include "SimViewGeometry.h"
#include "ZYNIDbsViewText.h"

namespace answers {

using sim::Object;
using sim::Ref;

// The view text of a view, as the library that owns view texts gives it.
class ViewTextOfFacet : public ZYNIDbsViewText {
 public:
  HRESULT GetView(ZYNBaseUnknown_var& viewOut) override {
    viewOut = view;
    return view ? S_OK : E_FAIL;
  }
  Object* view = nullptr;  // not owned
};

inline ZYNIDftContextualMenuInfos_var InfosOf(Object* object) {
  return ZYNIDftContextualMenuInfos_var(static_cast<ZYNBaseUnknown*>(object));
}

// Keeps the object's data in `container`.
inline void PutIn(Object& object, ZYNBaseUnknown* container) {
  auto* feature = object.Get<sim::drafting::SpecObjectFacet>();
  if (!feature) feature = object.Add<sim::drafting::SpecObjectFacet>();
  feature->container = Ref<ZYNBaseUnknown>(container);
}

class ObjectTypeAnswersFixture : public ::testing::Test {
 protected:
  ObjectTypeAnswersFixture()
      : drawing(sim::drafting::NewDrawing("Drawing")),
        plainContainer(Object::Make("DrwCont", {"DrwCont"})),
        layoutContainer(Object::Make("ZYN2DLCont", {"ZYN2DLCont"})) {
    using namespace sim::drafting;
    sim::settings::SetInt("DraftingOptions", "PreventViewUpgrade", 0);
    sheet = AddSheet(*drawing, "Sheet.1");
    view = AddView(*sheet, "Front");
    view->Add<DrwLockFacet>();
    AllowViewText(*view, true);
    reference = AddView(*sheet, "Reference");
    reference->Add<DrwLockFacet>();

    label = AddElement(*view, "Label", "DrwAnnLabel");
    table = AddTable(*view, "Table");
    Object* cell = CellOf(*table);
    cell->Add<ApplicativeTextFacet>()->strings = {"linked"};
    PutIn(*cell, plainContainer.get());
    text = AddText(*view, "Front view");
    text->Add<ViewTextOfFacet>()->view = view;
    text->Add<ApplicativeTextFacet>()->strings = {"Front"};
    detail = AddDetail(*sheet, "Detail");
    ditto = AddDitto(*view, "Ditto");
    ditto->Add<DittoServicesFacet>()->exposable = S_OK;

    for (Object* o : {label, table, text, drawing.get(), sheet, detail, view, ditto}) {
      PutIn(*o, o == detail ? layoutContainer.get() : plainContainer.get());
      o->Add<InheritedViewLockFacet>()->locked = 1;
      o->Add<CatalogIntegrationFacet>();
      o->Add<ReframeAreaFacet>()->defined = true;
      o->Add<CheckableObjectFacet>();
      o->Add<ViewPositioningLinkFacet>()->reference = reference;
      o->Add<menuinfos::ContextSpecificFacet>()->sheet = sheet;
    }
  }

  static Object* CellOf(Object& t) {
    ZYNBaseUnknown_var cell;
    t.Get<sim::drafting::TableFacet>()->GetCellObject(1, 1, cell);
    return dynamic_cast<Object*>(cell.get());
  }

  Ref<Object> drawing;
  Ref<Object> plainContainer;
  Ref<Object> layoutContainer;
  Object* sheet;
  Object* view;
  Object* reference;
  Object* label;
  Object* table;
  Object* text;
  Object* detail;
  Object* ditto;
};

}  // namespace answers
