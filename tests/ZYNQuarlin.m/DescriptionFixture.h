// A current editor whose working view is governed by a standard that refers
// to an older annotation standard: the sections and descriptions that the
// description window and the value-format frame read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimDrafting.h"
#include "SimFrame.h"
#include "SimStandard.h"
#include "SimWorkingContext.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgMultiList.h"
#include "ZynTest.h"

namespace desctest {

using sim::Object;
using sim::Ref;

class DescriptionFixture : public ::testing::Test {
 protected:
  DescriptionFixture() {
    ZYNFrmEditor* editor = sim::frame::NewCurrentEditor();
    sheet = sim::drafting::AddSheet(*drawing, "Sheet.1");
    view = sim::drafting::AddView(*sheet, "Front view");
    view->Add<sim::drafting::DibViewFacet>();
    sim::standard::SetStandard(*view, standard.get());
    sim::standard::StandardOf(*standard).annotationStandard = annotation.get();
    drawing->Add<sim::drafting::ContextManagerFacet>()->view = view;
    editor->GetUIActiveObject() = ZYNPathElement(drawing.get());
  }

  sim::standard::AnnotationStandardFacet& Older() { return *annotation->Get<sim::standard::AnnotationStandardFacet>(); }
  // A numerical display listed in the section, with its description.
  sim::standard::Description& AddNumericalDisplay(const std::string& name, int baseUnit = 1,
                                                  std::vector<double> factors = {1.0}) {
    Older().sections["NUMERICAL_DISPLAY"].entries.push_back({name, baseUnit >= 3 ? 2 : 1});
    return Older().AddNumericalDisplay(name, baseUnit, 1.0, std::move(factors));
  }
  // A tolerance listed in the section (of kind 1, so that every kind lists
  // it), with a description of that "TolType" unless told otherwise.
  void AddTolerance(const std::string& name, sim::standard::DescriptionValue type, bool described = true) {
    Older().sections["TOLERANCE"].entries.push_back({name, 1});
    if (described) Older().descriptions["TOLERANCE"][name]["TolType"] = type;
  }

  Ref<Object> standard = sim::standard::NewStandard();
  Ref<Object> annotation = sim::standard::NewAnnotationStandard();
  Ref<Object> drawing = sim::drafting::NewDrawing();
  Object* sheet = nullptr;
  Object* view = nullptr;
};

// The lines of a combo, a selected one marked with "*".
inline std::vector<std::string> Lines(const ZYNDlgCombo* combo) {
  std::vector<std::string> out;
  for (int i = 0; combo && i < combo->GetLineCount(); ++i) {
    ZYNUnicodeString line;
    combo->GetLine(i, line);
    std::string text = i == combo->GetSelect() ? "*" : "";
    text.append(line.ToUTF8());
    out.push_back(text);
  }
  return out;
}

// The rows of a parameter list as "name|value|comment".
inline std::vector<std::string> Rows(const ZYNDlgMultiList* list) {
  std::vector<std::string> out;
  for (int row = 0; list && row < list->GetColumnItemCount(0); ++row) {
    std::string text;
    for (int column = 0; column < 3; ++column) {
      ZYNUnicodeString item;
      list->GetColumnItem(column, item, row);
      if (column) text.push_back('|');
      text.append(item.ToUTF8());
    }
    out.push_back(text);
  }
  return out;
}

}  // namespace desctest
