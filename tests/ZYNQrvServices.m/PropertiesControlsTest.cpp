// Putting a multi-selection status onto controls, the combo field helpers and
// the thickness mapping.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "PropertyFixture.h"
#include "SimDialogControls.h"
#include "SimJournal.h"
#include "SimTolerances.h"
#include "ZYNDibTolerances.h"
#include "ZYNDrwPropertiesControls.h"
#include "ZynTest.h"

namespace {

// Short names for the combined statuses in the tables below. In those tables kRO writes the value
// and then disables, kDiffer shows the mixed state without writing, and kRODiffer leaves the
// control as it was.
constexpr HRESULT kRO = ZYNDrwPropertyReadOnly;
constexpr HRESULT kDiffer = ZYNDrwPropertyDiffer;
constexpr HRESULT kRODiffer = ZYNDrwPropertyReadOnlyDiffer;

// GoogleTest builds a new fixture for each test, so every test starts with an empty panel. Tests
// create their controls with the panel as parent and do not delete them.
class Panel : public ::testing::Test {
 protected:
  sim::Ref<ZYNDlgDialog> panel = sim::Ref<ZYNDlgDialog>::Adopt(new ZYNDlgDialog(nullptr, "Panel"));

  // Adds the lines in the given order and selects none, so a test that needs a starting selection
  // must call SetSelect itself.
  ZYNDlgCombo* NewCombo(std::vector<const char*> lines, ZYNDlgStyle style = 0) {
    auto* combo = new ZYNDlgCombo(panel.get(), "Combo", style);
    for (const char* line : lines) combo->SetLine(ZYNUnicodeString(line));
    return combo;
  }
  // The MKS style is what makes this a number combo: the double forms of ValueField and
  // ValueSelect act on it, and the text forms leave it alone.
  ZYNDlgCombo* NewNumberCombo(std::vector<double> lines) {
    auto* combo = new ZYNDlgCombo(panel.get(), "Numbers", ZYNDlgMKSStyle);
    for (double line : lines) combo->SetLine(line);
    return combo;
  }
  static std::string Text(const ZYNUnicodeString& s) { return s.ToUTF8(); }
  // Reads the lines by index, so a comparison checks their order as well as their content.
  static std::vector<std::string> Lines(ZYNDlgCombo* combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo->GetLineCount(); ++i) {
      ZYNUnicodeString line;
      combo->GetLine(i, line);
      out.push_back(line.ToUTF8());
    }
    return out;
  }
};

// ---------------------------------------------------------------- appliers

// One applier on a control in a known state: `written` tells whether the
// applier's value reached the control, `cleared` whether a combo lost its
// selection.
struct Probe {
  const char* name;
  // Must start the control with a value other than the one `apply` writes. Otherwise `written`
  // would be true before the applier ran, and the rows that expect no write would fail.
  std::function<ZYNDialog*(ZYNDialog* parent)> make;
  // The value is fixed inside the probe and only the status varies, so one status table can serve
  // all probes.
  std::function<void(ZYNDialog*, HRESULT)> apply;
  std::function<bool(ZYNDialog*)> written;
  std::function<bool(ZYNDialog*)> cleared;  // null for controls without selection
};

// The cast is unchecked. It holds because only probes built by TextCombo or NumberCombo use it.
ZYNDlgCombo* AsCombo(ZYNDialog* d) { return static_cast<ZYNDlgCombo*>(d); }

ZYNDialog* TextCombo(ZYNDialog* parent) {
  auto* combo = new ZYNDlgCombo(parent, "Texts");
  for (const char* line : {"A", "B", "C"}) combo->SetLine(ZYNUnicodeString(line));
  combo->SetSelect(0);
  return combo;
}
ZYNDialog* NumberCombo(ZYNDialog* parent) {
  auto* combo = new ZYNDlgCombo(parent, "Numbers", ZYNDlgMKSStyle);
  for (double line : {1.0, 2.5, 10.0}) combo->SetLine(line);
  combo->SetSelect(0);
  return combo;
}
// Requires an empty field as well as index -1, so a combo that drops its selection but still shows
// the old text does not count as cleared.
bool NoSelection(ZYNDialog* d) {
  ZYNUnicodeString field;
  AsCombo(d)->GetField(field);
  return AsCombo(d)->GetSelect() == -1 && field.IsNull();
}

const Probe kProbes[] = {
    {"ValueEditor",
     [](ZYNDialog* p) -> ZYNDialog* {
       auto* e = new ZYNDlgEditor(p, "Editor");
       e->SetText("old");
       return e;
     },
     [](ZYNDialog* d, HRESULT s) { ValueEditor(static_cast<ZYNDlgEditor*>(d), s, "new", 0); },
     [](ZYNDialog* d) { return static_cast<ZYNDlgEditor*>(d)->GetText() == ZYNUnicodeString("new"); }, nullptr},
    {"ValueMKSEditor",
     [](ZYNDialog* p) -> ZYNDialog* {
       auto* e = new ZYNDlgEditor(p, "Length", ZYNDlgMKSStyle);
       e->SetValue(1.0);
       return e;
     },
     [](ZYNDialog* d, HRESULT s) { ValueMKSEditor(static_cast<ZYNDlgEditor*>(d), s, 2.5, 0); },
     [](ZYNDialog* d) { return static_cast<ZYNDlgEditor*>(d)->GetValue() == 2.5; }, nullptr},
    {"ValueMKSSpinner",
     [](ZYNDialog* p) -> ZYNDialog* {
       auto* e = new ZYNDlgSpinner(p, "Angle", ZYNDlgMKSStyle);
       e->SetValue(1.0);
       return e;
     },
     [](ZYNDialog* d, HRESULT s) { ValueMKSSpinner(static_cast<ZYNDlgSpinner*>(d), s, 2.5, 0); },
     [](ZYNDialog* d) { return static_cast<ZYNDlgSpinner*>(d)->GetValue() == 2.5; }, nullptr},
    {"ValueStateOn", [](ZYNDialog* p) -> ZYNDialog* { return new ZYNDlgCheckButton(p, "Check"); },
     [](ZYNDialog* d, HRESULT s) {
       // The cast selects the unsigned char form, where 1 means checked. The next probe passes a
       // state constant instead.
       ValueState(static_cast<ZYNDlgCheckButton*>(d), s, static_cast<unsigned char>(1), 0);
     },
     [](ZYNDialog* d) { return static_cast<ZYNDlgCheckButton*>(d)->GetState() == ZYNDlgCheck; }, nullptr},
    {"ValueStateState",
     [](ZYNDialog* p) -> ZYNDialog* {
       auto* b = new ZYNDlgCheckButton(p, "Check");
       // Starts checked because this probe's applier unchecks. On a button that was already
       // unchecked, a missing write would go unnoticed.
       b->SetState(ZYNDlgCheck);
       return b;
     },
     [](ZYNDialog* d, HRESULT s) { ValueState(static_cast<ZYNDlgCheckButton*>(d), s, ZYNDlgUncheck, 0); },
     [](ZYNDialog* d) { return static_cast<ZYNDlgCheckButton*>(d)->GetState() == ZYNDlgUncheck; }, nullptr},
    {"ValueSelectText", TextCombo, [](ZYNDialog* d, HRESULT s) { ValueSelect(AsCombo(d), s, "C", 0); },
     [](ZYNDialog* d) { return AsCombo(d)->GetSelect() == 2; }, NoSelection},
    {"ValueSelectIndex", TextCombo, [](ZYNDialog* d, HRESULT s) { ValueSelect(AsCombo(d), s, 2, 0); },
     [](ZYNDialog* d) { return AsCombo(d)->GetSelect() == 2; }, NoSelection},
    {"ValueSelectNumber", NumberCombo, [](ZYNDialog* d, HRESULT s) { ValueSelect(AsCombo(d), s, 10.0, 0); },
     [](ZYNDialog* d) { return AsCombo(d)->GetSelect() == 2; }, NoSelection},
    {"ValueFieldText", TextCombo, [](ZYNDialog* d, HRESULT s) { ValueField(AsCombo(d), s, ZYNUnicodeString("BB")); },
     [](ZYNDialog* d) { return AsCombo(d)->GetLineCount() == 4 && AsCombo(d)->GetSelect() == 2; }, NoSelection},
    {"ValueFieldNumber", NumberCombo, [](ZYNDialog* d, HRESULT s) { ValueField(AsCombo(d), s, 5.0); },
     [](ZYNDialog* d) {
       // The count is tested first for a reason: after kDiffer the selection is -1 and there are
       // still three lines, so the && stops before GetLine is asked for line -1.
       return AsCombo(d)->GetLineCount() == 4 && AsCombo(d)->GetLine(AsCombo(d)->GetSelect()) == 5.0;
     },
     NoSelection},
};

// One expected outcome, shared by all probes. For example, kDiffer takes an enabled control to
// mixed, leaves the value unwritten and clears a combo, whereas E_FAIL disables the control and
// leaves both value and selection alone.
struct StatusRow {
  HRESULT status;
  int before;  // the sensitivity the control had
  int after;
  bool written;
  bool cleared;  // for combos
};

// Every status with a starting sensitivity that the applier's answer differs
// from whenever it acts.
const StatusRow kStatusRows[] = {
    {S_OK, ZYNDlgDisable, ZYNDlgEnable, true, false},        {kRO, ZYNDlgMixed, ZYNDlgDisable, true, false},
    {kDiffer, ZYNDlgEnable, ZYNDlgMixed, false, true},       {E_FAIL, ZYNDlgEnable, ZYNDlgDisable, false, false},
    {E_NOTIMPL, ZYNDlgMixed, ZYNDlgDisable, false, false},   {E_UNEXPECTED, ZYNDlgEnable, ZYNDlgDisable, false, false},
    {S_FALSE, ZYNDlgDisable, ZYNDlgDisable, false, false},   {S_FALSE, ZYNDlgMixed, ZYNDlgMixed, false, false},
    {kRODiffer, ZYNDlgDisable, ZYNDlgDisable, false, false}, {kRODiffer, ZYNDlgEnable, ZYNDlgEnable, false, false},
};

// Runs every probe against every status row. S_FALSE and kRODiffer appear twice with different
// starting sensitivities: from Disable alone, an applier that wrongly disabled the control would
// look the same as one that left it untouched.
TEST_F(Panel, AppliersShowEveryStatus) {
  for (const Probe& probe : kProbes) {
    for (const StatusRow& row : kStatusRows) {
      SCOPED_TRACE(std::string(probe.name) + " status " + std::to_string(row.status) + " from " +
                   std::to_string(row.before));
      // A new control for each pair, since a value written for one row would make `written` true
      // in the next.
      ZYNDialog* control = probe.make(panel.get());
      control->SetSensitivity(row.before);
      probe.apply(control, row.status);
      EXPECT_EQ(control->GetSensitivity(), row.after);
      EXPECT_EQ(probe.written(control), row.written);
      // An empty std::function converts to false, so editors, spinners and buttons skip the
      // selection check.
      if (probe.cleared) {
        EXPECT_EQ(probe.cleared(control), row.cleared);
      }
    }
  }
}

// The statuses cover the writing, mixed and failing paths, so a null control has to be tolerated
// on each of them and not just on the one that writes.
TEST_F(Panel, AppliersIgnoreNullControls) {
  for (HRESULT status : {S_OK, kRO, kDiffer, E_FAIL}) {
    ValueEditor(nullptr, status, "x", 0);
    ValueMKSEditor(nullptr, status, 1.0, 0);
    ValueMKSSpinner(nullptr, status, 1.0, 0);
    ValueField(nullptr, status, ZYNUnicodeString("x"));
    ValueField(nullptr, status, 1.0);
    ValueSelect(nullptr, status, ZYNUnicodeString("x"), 0);
    // The literal's type picks the form: 1 is a line index, and 1.0 in the next call is a number
    // to look up.
    ValueSelect(nullptr, status, 1, 0);
    ValueSelect(nullptr, status, 1.0, 0);
    ValueSelectColor(nullptr, status, 1, 2, 3, 0);
    ValueSelectDashed(nullptr, status, 1);
    ValueSelectWeight(nullptr, status, 1);
    ValueState(nullptr, status, static_cast<unsigned char>(1), 0);
    ValueState(nullptr, status, ZYNDlgCheck, 0);
  }
  // Null must also be accepted quietly: a recorded assertion fails the test even if no call
  // crashed.
  EXPECT_TRUE(zyntest::Assertions().empty());
}

// All four controls start disabled and all calls use S_OK, which would normally enable them. That
// they stay disabled shows that a refused call changes neither the value nor the sensitivity.
TEST_F(Panel, NumberFormsNeedTheMKSStyleAndTextFormsRefuseIt) {
  auto* editor = new ZYNDlgEditor(panel.get(), "Editor");
  auto* spinner = new ZYNDlgSpinner(panel.get(), "Spinner");
  ZYNDlgCombo* texts = NewCombo({"A", "B"});
  ZYNDlgCombo* numbers = NewNumberCombo({1.0, 2.0});
  for (ZYNDialog* d : std::initializer_list<ZYNDialog*>{editor, spinner, texts, numbers})
    d->SetSensitivity(ZYNDlgDisable);
  ValueMKSEditor(editor, S_OK, 3.0, 0);
  ValueMKSSpinner(spinner, S_OK, 3.0, 0);
  ValueField(texts, S_OK, 3.0);
  ValueSelect(texts, S_OK, 2.0, 0);
  ValueField(numbers, S_OK, ZYNUnicodeString("Z"));
  ValueSelect(numbers, S_OK, ZYNUnicodeString("2"), 0);
  EXPECT_EQ(editor->GetValue(), 0.0);
  EXPECT_EQ(spinner->GetValue(), 0.0);
  EXPECT_EQ(texts->GetLineCount(), 2);
  EXPECT_EQ(texts->GetSelect(), -1);
  EXPECT_EQ(numbers->GetLineCount(), 2);
  EXPECT_EQ(numbers->GetSelect(), -1);
  for (ZYNDialog* d : std::initializer_list<ZYNDialog*>{editor, spinner, texts, numbers})
    EXPECT_EQ(d->GetSensitivity(), ZYNDlgDisable) << d->GetName();
  // The index form and the text editor take any style.
  ValueSelect(numbers, S_OK, 1, 0);
  // The same number combo that refused the text form accepts an index, so the refusal depends on
  // the form called and not on the control alone.
  EXPECT_EQ(numbers->GetSelect(), 1);
  ValueEditor(editor, S_OK, "free", 0);
  EXPECT_TRUE(editor->GetText() == ZYNUnicodeString("free"));
}

// Only the value 1 means checked. Starting from a checked button makes the result for 2 visible:
// it is not just ignored, it unchecks.
TEST_F(Panel, ValueStateChecksOnlyForOne) {
  auto* button = new ZYNDlgCheckButton(panel.get(), "Check");
  button->SetState(ZYNDlgCheck);
  ValueState(button, S_OK, static_cast<unsigned char>(2), 0);
  EXPECT_EQ(button->GetState(), ZYNDlgUncheck);
  ValueState(button, S_OK, static_cast<unsigned char>(1), 0);
  EXPECT_EQ(button->GetState(), ZYNDlgCheck);
}

TEST_F(Panel, AppliersPassTheNotifyFlagToTheControl) {
  auto* combo = NewCombo({"A", "B"});
  int fired = 0;
  panel->AddAnalyseNotificationCB(combo, "ZYNComboSelectNotification",
                                  [&](ZYNCommand*, ZYNNotification*, void*) { ++fired; });
  ValueSelect(combo, S_OK, 1, 0);
  EXPECT_EQ(fired, 0);
  // Selects a different line from the call before, so the two calls differ in the flag and not in
  // whether the selection changes.
  ValueSelect(combo, S_OK, 0, 1);
  EXPECT_EQ(fired, 1);
}

// The defined state comes before the value: a callback that the write fires
// sees a sensitive control, also when the status then disables it.
TEST_F(Panel, AppliersWriteTheValueIntoADefinedControl) {
  // Ties a control to the notification its write fires and to an applier call with the notify flag
  // set to 1. Without that flag `seen` would stay empty.
  struct Row {
    const char* name;
    ZYNDialog* control;
    const char* notification;
    std::function<void(HRESULT)> apply;
  };
  auto* editor = new ZYNDlgEditor(panel.get(), "Editor");
  auto* length = new ZYNDlgEditor(panel.get(), "Length", ZYNDlgMKSStyle);
  auto* spinner = new ZYNDlgSpinner(panel.get(), "Spinner", ZYNDlgMKSStyle);
  ZYNDlgCombo* texts = NewCombo({"A", "B"});
  ZYNDlgCombo* indexed = NewCombo({"A", "B"});
  ZYNDlgCombo* numbers = NewNumberCombo({1.0, 2.0});
  auto* button = new ZYNDlgCheckButton(panel.get(), "Check");
  // One control per row: each row listens to its own.
  const Row rows[] = {
      {"ValueEditor", editor, "ZYNEditModifyNotification", [&](HRESULT s) { ValueEditor(editor, s, "new", 1); }},
      {"ValueMKSEditor", length, "ZYNEditModifyNotification", [&](HRESULT s) { ValueMKSEditor(length, s, 2.0, 1); }},
      {"ValueMKSSpinner", spinner, "ZYNSpinnerModifyNotification",
       [&](HRESULT s) { ValueMKSSpinner(spinner, s, 2.0, 1); }},
      {"ValueSelectText", texts, "ZYNComboSelectNotification",
       [&](HRESULT s) { ValueSelect(texts, s, ZYNUnicodeString("B"), 1); }},
      {"ValueSelectIndex", indexed, "ZYNComboSelectNotification", [&](HRESULT s) { ValueSelect(indexed, s, 0, 1); }},
      {"ValueSelectNumber", numbers, "ZYNComboSelectNotification", [&](HRESULT s) { ValueSelect(numbers, s, 2.0, 1); }},
      {"ValueState", button, "ZYNCheckButtonModifyNotification",
       [&](HRESULT s) { ValueState(button, s, static_cast<unsigned char>(1), 1); }},
  };
  for (const Row& row : rows) {
    // The callback holds this vector by reference and stays registered after the row ends, so no
    // later row may write to the same control.
    std::vector<int> seen;
    panel->AddAnalyseNotificationCB(row.control, row.notification,
                                    [&, control = row.control](ZYNCommand*, ZYNNotification*, void*) {
                                      seen.push_back(control->GetSensitivity());
                                    });
    // The second pass writes the same value again and still expects one notification.
    for (auto [status, after] : {std::pair{S_OK, ZYNDlgEnable}, std::pair{kRO, ZYNDlgDisable}}) {
      SCOPED_TRACE(std::string(row.name) + " status " + std::to_string(status));
      seen.clear();
      // Mixed is neither the state expected in the callback nor either final state, so each change
      // must come from the applier.
      row.control->SetSensitivity(ZYNDlgMixed);
      row.apply(status);
      // Compares the whole vector: exactly one notification, and the control enabled at that
      // moment. For kRO the final state is Disable, so disabling before the write would put
      // Disable here and fail.
      EXPECT_EQ(seen, std::vector<int>{ZYNDlgEnable});
      EXPECT_EQ(row.control->GetSensitivity(), after);
    }
  }
}

// The colour, line-type and thickness widgets: the defined state on the
// widget, the disabled and mixed states on its inner combo.
struct WidgetRow {
  HRESULT status;
  int before;  // the sensitivity of widget and combo
  int widgetAfter;
  int comboColorAfter;
  int widgetLineAfter;  // line-type and thickness widgets
  int comboLineAfter;
  bool written;
};
// Unlike a plain combo, a widget keeps its old selection on kDiffer, so there is no `cleared`
// column. S_FALSE and kRODiffer leave widget and combo at the starting sensitivity.
const WidgetRow kWidgetRows[] = {
    {S_OK, ZYNDlgDisable, ZYNDlgEnable, ZYNDlgEnable, ZYNDlgEnable, ZYNDlgEnable, true},
    {kRO, ZYNDlgMixed, ZYNDlgEnable, ZYNDlgDisable, ZYNDlgEnable, ZYNDlgDisable, true},
    {kDiffer, ZYNDlgEnable, ZYNDlgEnable, ZYNDlgMixed, ZYNDlgEnable, ZYNDlgMixed, false},
    {E_FAIL, ZYNDlgEnable, ZYNDlgEnable, ZYNDlgDisable, ZYNDlgMixed, ZYNDlgDisable, false},
    {E_NOTIMPL, ZYNDlgEnable, ZYNDlgEnable, ZYNDlgDisable, ZYNDlgMixed, ZYNDlgDisable, false},
    {S_FALSE, ZYNDlgMixed, ZYNDlgMixed, ZYNDlgMixed, ZYNDlgMixed, ZYNDlgMixed, false},
    {kRODiffer, ZYNDlgDisable, ZYNDlgDisable, ZYNDlgDisable, ZYNDlgDisable, ZYNDlgDisable, false},
};

// Checks widget and inner combo separately, because a panel that looked only at the widget would
// see Enable for S_OK, kRO and kDiffer alike.
TEST_F(Panel, WidgetAppliersSplitStatesBetweenWidgetAndCombo) {
  for (const WidgetRow& row : kWidgetRows) {
    SCOPED_TRACE("status " + std::to_string(row.status));
    auto* color = new ZYNComboColor(panel.get(), "Color");
    auto* dashed = new ZYNComboDashed(panel.get(), "Dashed");
    auto* weight = new ZYNComboWeight(panel.get(), "Weight");
    color->SetSelectedColor(255, 0, 0);
    dashed->SetSelect(1);
    weight->SetSelect(1);
    // Set on the widget only. The S_FALSE row expects Mixed on the inner combo too, so the test
    // relies on the widget passing its sensitivity down.
    for (ZYNDialog* d : std::initializer_list<ZYNDialog*>{color, dashed, weight}) d->SetSensitivity(row.before);

    ValueSelectColor(color, row.status, 0, 0, 255, 99);
    ValueSelectDashed(dashed, row.status, 4);
    ValueSelectWeight(weight, row.status, 5);

    unsigned r = 0, g = 0, b = 0;
    // ASSERT rather than EXPECT, because the colour values are worth comparing only if a colour
    // was returned.
    ASSERT_EQ(color->GetSelectedColor(r, g, b), 1) << "a widget never loses its selection";
    EXPECT_EQ(r == 0 && g == 0 && b == 255, row.written);
    EXPECT_EQ(dashed->GetSelect(), row.written ? 4 : 1);
    EXPECT_EQ(weight->GetSelect(), row.written ? 5 : 1);
    EXPECT_EQ(color->GetSensitivity(), row.widgetAfter);
    EXPECT_EQ(color->GetCombo()->GetSensitivity(), row.comboColorAfter);
    for (ZYNDlgComboWidget* w : std::initializer_list<ZYNDlgComboWidget*>{dashed, weight}) {
      EXPECT_EQ(w->GetSensitivity(), row.widgetLineAfter) << w->GetName();
      EXPECT_EQ(w->GetCombo()->GetSensitivity(), row.comboLineAfter) << w->GetName();
    }
  }
}

// kDiffer leaves the inner combo mixed, so S_OK has to enable that combo again and not only the
// widget. The 2 passed with kDiffer is not applied.
TEST_F(Panel, WidgetComesBackFromMixedToDefined) {
  auto* weight = new ZYNComboWeight(panel.get(), "Weight");
  ValueSelectWeight(weight, kDiffer, 2);
  ValueSelectWeight(weight, S_OK, 3);
  EXPECT_EQ(weight->GetCombo()->GetSensitivity(), ZYNDlgEnable);
  EXPECT_EQ(weight->GetSelect(), 3);
}

// The road of a panel: objects that disagree make the combo mixed.
TEST_F(Panel, DisagreeingObjectsShowAMixedCombo) {
  props::Objects objects({{props::Kind::Modifiable, 5}, {props::Kind::Modifiable, 5}, {props::Kind::Modifiable, 7}});
  int shown = -1;
  HRESULT status =
      ZYNDrwPropertiesServices::GetPropertyStatusAsInteger(objects.list, IID_ZYNITestProperty, &props::Get<int>, shown);
  EXPECT_EQ(status, kDiffer);
  EXPECT_EQ(shown, 0);
  ZYNDlgCombo* combo = NewCombo({"0", "5", "7"});
  combo->SetSelect(1);
  ValueSelect(combo, status, shown, 0);
  EXPECT_EQ(combo->GetSelect(), -1);
  EXPECT_EQ(combo->GetSensitivity(), ZYNDlgMixed);
}

// ---------------------------------------------------------------- combo fields

TEST_F(Panel, SetFieldNumberSelectsOrInsertsInOrder) {
  struct Row {
    double value;
    int answer;
    int selected;
    int count;
  };
  // Read from the tolerance service, so the near and far rows keep their meaning if the default
  // changes.
  const double t = ZYNDibTolerances().GetTolerance(DibLengthTolerance);
  const Row rows[] = {
      {5.0, 1, 2, 4}, {2.5, 0, 1, 3}, {2.5 + t / 2, 0, 1, 3}, {2.5 + 2 * t, 1, 2, 4}, {0.5, 1, 0, 4}, {20.0, 1, 3, 4},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    ZYNDlgCombo* combo = NewNumberCombo({1.0, 2.5, 10.0});
    EXPECT_EQ(SetField(combo, row.value), row.answer);
    EXPECT_EQ(combo->GetSelect(), row.selected);
    EXPECT_EQ(combo->GetLineCount(), row.count);
    // Checked only for inserted lines. A matched line keeps its own number, which may differ from
    // the value asked for by less than the tolerance.
    if (row.answer == 1) {
      EXPECT_EQ(combo->GetLine(row.selected), row.value);
    }
  }
  // An empty combo has no line to compare with, so the value becomes its first line and is
  // selected.
  ZYNDlgCombo* empty = NewNumberCombo({});
  EXPECT_EQ(SetField(empty, 3.0), 1);
  EXPECT_EQ(empty->GetLineCount(), 1);
  EXPECT_EQ(empty->GetSelect(), 0);
}

// 2.5 lies exactly 0.5 from 2.0 and is therefore inserted. Then 2.25 lies 0.25 from both lines,
// and the first match, index 0, wins.
TEST_F(Panel, SetFieldNumberNeedsToBeStrictlyWithinTheTolerance) {
  // 0.5 and the values used here are exact in binary, so the boundary case does not hang on
  // rounding.
  sim::drafting::SetTolerance(DibLengthTolerance, 0.5);
  ZYNDlgCombo* combo = NewNumberCombo({2.0});
  EXPECT_EQ(SetField(combo, 2.5), 1);
  EXPECT_EQ(SetField(combo, 2.25), 0);
  EXPECT_EQ(combo->GetSelect(), 0);
}

TEST_F(Panel, SetFieldNaNAddsALineAndSelectsIt) {
  ZYNDlgCombo* combo = NewNumberCombo({1.0, 2.0});
  combo->SetSelect(0);
  EXPECT_EQ(SetField(combo, std::numeric_limits<double>::quiet_NaN()), 1);
  EXPECT_EQ(combo->GetLineCount(), 3);
  EXPECT_EQ(combo->GetSelect(), 2);
}

TEST_F(Panel, SetFieldTextSelectsIdenticalOrInsertsSorted) {
  struct Row {
    const char* text;
    int answer;
    int selected;
    std::vector<std::string> lines;
  };
  const Row rows[] = {
      {"B", 1, 1, {"A", "B", "C"}},
      {"C", 0, 1, {"A", "C"}},
      {"D", 1, 2, {"A", "C", "D"}},
      {"0", 1, 0, {"0", "A", "C"}},
      // Only identical texts match: "c" sorts after "C".
      {"c", 1, 2, {"A", "C", "c"}},
      {"", 0, 0, {"A", "C"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    ZYNDlgCombo* combo = NewCombo({"A", "C"});
    combo->SetSelect(0);
    EXPECT_EQ(SetField(combo, ZYNUnicodeString(row.text)), row.answer);
    EXPECT_EQ(combo->GetSelect(), row.selected);
    EXPECT_EQ(Lines(combo), row.lines);
  }
}

// The SetField helpers do not accept a null combo, unlike the appliers and GetComboField. Both
// overloads must end in an abend.
TEST_F(Panel, SetFieldOnANullComboIsAFatalCallerError) {
  sim::SetAbendThrows(true);
  // Resets the switch in a destructor, so it is restored however the test body is left and later
  // tests do not inherit throwing abends.
  struct Restore {
    ~Restore() { sim::SetAbendThrows(false); }
  } restore;
  EXPECT_THROW(SetField(nullptr, 1.0), sim::Abend);
  EXPECT_THROW(SetField(nullptr, ZYNUnicodeString("A")), sim::Abend);
  EXPECT_EQ(sim::Journal::Count("abend"), 2);
}

// With a selected line both forms read that line. Once 7.25, which is not a line, has been typed,
// they read the field instead.
TEST_F(Panel, GetComboFieldReadsTheSelectionOrTheField) {
  ZYNDlgCombo* combo = NewNumberCombo({1.0, 2.5});
  // Starts with leftover text to show that GetComboField overwrites its output, also for a null
  // combo, where the text ends up null.
  ZYNUnicodeString text("stale");
  combo->SetSelect(1);
  EXPECT_EQ(GetComboField(combo), 2.5);
  GetComboField(combo, text);
  EXPECT_EQ(Text(text), "2.5");
  sim::dialog::TypeInField(combo, "7.25");
  EXPECT_EQ(GetComboField(combo), 7.25);
  GetComboField(combo, text);
  EXPECT_EQ(Text(text), "7.25");
  EXPECT_EQ(GetComboField(nullptr), 0.0);
  GetComboField(nullptr, text);
  EXPECT_TRUE(text.IsNull());
}

// ---------------------------------------------------------------- thickness

TEST_F(Panel, ThicknessOfTheSelectedLine) {
  auto* weight = new ZYNComboWeight(panel.get(), "Weight");
  EXPECT_EQ(GetThicknessMM(weight), 0.1) << "no selection";
  const double expected[] = {0.1, 0.35, 0.7, 1.05, 1.4, 1.75, 2.1};
  for (unsigned index = 0; index < 7; ++index) {
    weight->SetSelect(index);
    EXPECT_EQ(GetThicknessMM(weight), expected[index]) << index;
  }
  EXPECT_EQ(GetThicknessMM(nullptr), 0.0);
}

TEST_F(Panel, WholeMillimetresReachOnlyThreeLines) {
  auto* weight = new ZYNComboWeight(panel.get(), "Weight");
  const std::pair<int, int> rows[] = {{-3, 0}, {0, 0}, {1, 3}, {2, 6}, {5, 6}};
  for (auto [mm, line] : rows) {
    // Clears the previous row's selection. Otherwise 0 mm, which expects the same line as -3 mm
    // before it, would pass without selecting anything.
    weight->GetCombo()->ClearSelect();
    SetThicknessMM(weight, mm);
    EXPECT_EQ(weight->GetSelect(), line) << mm << " mm";
  }
  // There is nothing to compare after a null widget: the call only has to return.
  SetThicknessMM(nullptr, 1);
}

}  // namespace
