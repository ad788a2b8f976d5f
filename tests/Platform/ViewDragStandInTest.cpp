// What the stand-in gives a view drag: the editor dictionary, the matrix of
// a view's placement, 2D compositions and the manipulation adapter.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <numbers>

#include "SimCommand.h"
#include "SimDrafting.h"
#include "SimObject.h"
#include "SimViewDrag.h"
#include "SimViewGeometry.h"
#include "ZYN3x3Matrix.h"
#include "SlotPosition.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNFrmEditor.h"
#include "ZYNIInSelect.h"
#include "ZYNQrlEditorDictionary.h"

namespace {

using sim::Ref;

// Checks the parts a view drag depends on: the order of virtual functions, ownership in the editor
// dictionary, the view placement matrix, the composition of 2D transformations and the life of a
// manipulation adapter. The slot test compares table positions. The others build a small scene,
// act on it and then read counters, reference counts or matrix entries. Where a test flips one of
// the sim switches, the switch has to be set before the call that it steers.
TEST(ViewDragSlots, OperationsSitInTheirOrder) {
  using zyntest::TableIndex;
  long base = TableIndex(&zyntest::SlotProbe::First);
  EXPECT_EQ(TableIndex(&ZYNIInSelect::StartInSelect) - base, 0);
  EXPECT_EQ(TableIndex(&ZYNIInSelect::StartInSelectOfCurrentEditor) - base, 1);
  EXPECT_EQ(TableIndex(&ZYNIInSelect::StopInSelect) - base, 2);
  EXPECT_EQ(TableIndex(&ZYNIInSelect::StopInSelectOfCurrentEditor) - base, 3);

  // The adapter's operations that a drag command overrides follow each other
  // in this order.
  const long adapter[] = {TableIndex(&ZYNSkuManipAdapter::StartSelectCmd),
                          TableIndex(&ZYNSkuManipAdapter::ResetTransformation),
                          TableIndex(&ZYNSkuManipAdapter::OnTransformationNotification),
                          TableIndex(&ZYNSkuManipAdapter::OnIndicationNotification),
                          TableIndex(&ZYNSkuManipAdapter::IsFirstSwitchOn),
                          TableIndex(&ZYNSkuManipAdapter::IsSecondSwitchOn),
                          TableIndex(&ZYNSkuManipAdapter::IsThirdSwitchOn),
                          TableIndex(&ZYNSkuManipAdapter::IsLayoutView),
                          TableIndex(&ZYNSkuManipAdapter::IsFourthSwitchOn),
                          TableIndex(&ZYNSkuManipAdapter::GetViewToSheetTransformation)};
  for (std::size_t i = 1; i < std::size(adapter); ++i) EXPECT_EQ(adapter[i], adapter[i - 1] + 1) << i;
}

// Counts its destructions in an int owned by the test, which must therefore outlive every
// instance; the test declares the counter outside the dictionary's block.
class CountedValue : public ZYNQrlEditorDictionaryValue {
 public:
  explicit CountedValue(int& destroyed) : _destroyed(destroyed) {}
  ~CountedValue() override { ++_destroyed; }

 private:
  int& _destroyed;
};

TEST(EditorDictionary, OwnsItsValuesAndHoldsItsEditors) {
  auto first = Ref<ZYNFrmEditor>::Adopt(new ZYNFrmEditor());
  auto second = Ref<ZYNFrmEditor>::Adopt(new ZYNFrmEditor());
  int destroyed = 0;
  {
    ZYNQrlEditorDictionary dictionary;
    auto* a = new CountedValue(destroyed);
    ASSERT_EQ(dictionary.Insert(first.get(), a), S_OK);
    // One reference is the test's own, taken over by Adopt, and the other is the dictionary's.
    EXPECT_EQ(first->GetRefCount(), 2u);

    // Refused insertions leave the value to the caller.
    CountedValue b(destroyed);
    EXPECT_EQ(dictionary.Insert(first.get(), &b), E_FAIL);
    EXPECT_EQ(dictionary.Insert(nullptr, &b), E_FAIL);
    EXPECT_EQ(dictionary.Insert(second.get(), nullptr), E_FAIL);
    sim::frame::RefuseEditorDictionaryInserts(true);
    EXPECT_EQ(dictionary.Insert(second.get(), &b), E_FAIL);
    // Must be switched back before the next real insertion, or that one would be refused as well.
    sim::frame::RefuseEditorDictionaryInserts(false);
    EXPECT_EQ(dictionary.Locate(first.get()), a);
    EXPECT_EQ(dictionary.Locate(second.get()), nullptr);

    ASSERT_EQ(dictionary.Insert(second.get(), new CountedValue(destroyed)), S_OK);
    EXPECT_EQ(dictionary.Remove(first.get()), S_OK);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(first->GetRefCount(), 1u);
    // Removing an absent editor is S_FALSE and not a failure, and the size stays at the one entry
    // left for the second editor.
    EXPECT_EQ(dictionary.Remove(first.get()), S_FALSE);
    EXPECT_EQ(dictionary.Size(), 1);
  }
  // The second value went with the dictionary; `b` goes with its scope.
  EXPECT_EQ(destroyed, 3);
  EXPECT_EQ(second->GetRefCount(), 1u);
}

TEST(ViewPlacementMatrix, HoldsTheLinearPartAndTheOriginColumnAfterColumn) {
  Ref<sim::Object> drawing = sim::drafting::NewDrawing();
  sim::Object* view = sim::drafting::AddView(*sim::drafting::AddSheet(*drawing, "Sheet.1"), "Front view");
  // Origin (30, -20), a quarter turn and scale 3, so the linear part is three times a rotation by
  // 90 degrees.
  sim::drafting::PlaceView(*view, ZYNMathPoint2D(30, -20), std::numbers::pi / 2, 3);

  ZYNDrwCoordConverter converter;
  EXPECT_EQ(converter.GetViewToSheetMatrix(), nullptr);
  ZYNMathVector2D untouched(9, 9);
  // Without a base view the conversion fails and the output keeps its old value, which is why it
  // starts from a recognisable (9, 9).
  EXPECT_EQ(converter.SheetToView(ZYNMathVector2D(1, 1), untouched), E_FAIL);
  EXPECT_EQ(untouched, ZYNMathVector2D(9, 9));

  ASSERT_EQ(converter.ModifyBaseView(view), S_OK);
  ZYN3x3Matrix* matrix = converter.GetViewToSheetMatrix();
  ASSERT_NE(matrix, nullptr);
  const float* m = matrix->GetMatrix();
  // x' = 0 x - 3 y + 30, y' = 3 x + 0 y - 20
  const float expected[16] = {0, 3, 0, 0, -3, 0, 0, 0, 0, 0, 1, 0, 30, -20, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-6) << i;
  // The matrix comes back as a counted reference, so the caller gives it up.
  matrix->Release();

  // A vector is turned back and unscaled, never moved.
  ZYNMathVector2D inView;
  // Turning (0, 6) back by 90 degrees gives (6, 0), and dividing by the scale 3 gives (2, 0); the
  // origin plays no part.
  ASSERT_EQ(converter.SheetToView(ZYNMathVector2D(0, 6), inView), S_OK);
  EXPECT_NEAR(inView.GetX(), 2, 1e-12);
  EXPECT_NEAR(inView.GetY(), 0, 1e-12);
}

TEST(Transformation2D, ComposesTheRightOperandFirst) {
  // Coefficients run row by row: x' = x + 2y, y' = y. For p = (1, 2) the rotation gives (-2, 1),
  // then the shear and the shift by (1, 0) give (1, 1).
  const double shear[4] = {1, 2, 0, 1};
  ZYNMathTransformation2D a(shear, ZYNMathVector2D(1, 0));
  ZYNMathTransformation2D b(std::numbers::pi / 2, ZYNMathPoint2D(0, 0), ZYNMathRotation2D);
  for (ZYNMathPoint2D p : {ZYNMathPoint2D(0, 0), ZYNMathPoint2D(1, 2), ZYNMathPoint2D(-4, 3)}) {
    ZYNMathPoint2D composed = (a * b) * p;
    ZYNMathPoint2D stepwise = a * (b * p);
    EXPECT_NEAR(composed.x, stepwise.x, 1e-12);
    EXPECT_NEAR(composed.y, stepwise.y, 1e-12);
  }
  double linear[4];
  (a * b).GetCoef(linear);
  // Shear times rotation is the rows (2, -1) and (1, 0). The opposite order would give (0, -1) and
  // (1, 2), so these values settle which operand acts first.
  EXPECT_NEAR(linear[0], 2, 1e-12);
  EXPECT_NEAR(linear[1], -1, 1e-12);
  EXPECT_NEAR(linear[2], 1, 1e-12);
  EXPECT_NEAR(linear[3], 0, 1e-12);
}

// A subclass that makes its manipulator when it starts and answers every
// notification.
class CountingAdapter : public ZYNSkuManipAdapter {
 public:
  CountingAdapter() : ZYNSkuManipAdapter(nullptr, nullptr, IID_ZYNBaseUnknown, IID_ZYNBaseUnknown) {}
  ZYNStatusChangeRC StartSelectCmd(ZYNFrmEditor* editor) override {
    // Made before the base class starts, so the manipulator is already set when the base's
    // StartSelectCmd runs.
    SetManipulator(new ZYN2DManipulator(this, "m", nullptr, 2, 0));
    return ZYNSkuManipAdapter::StartSelectCmd(editor);
  }
  HRESULT OnTransformationNotification(ZYNCommand*, ZYNNotification*) override {
    ++moves;
    return S_OK;
  }
  int moves = 0;
};

TEST(ManipAdapter, ListensFromStartToEndAndFreesItsManipulator) {
  auto* adapter = new CountingAdapter();
  // The unusual status 7 shows that the base's answer comes back through the override unchanged.
  sim::sketcher::SetManipStartStatus(7);
  EXPECT_EQ(adapter->StartSelectCmd(nullptr), 7);
  // The test keeps its own reference, so the manipulator can still be moved after the adapter has
  // ended and been released.
  Ref<ZYN2DManipulator> manipulator(adapter->GetManipulator());
  ASSERT_TRUE(manipulator);
  sim::visu::Move(*manipulator, ZYNMathTransformation2D());
  EXPECT_EQ(adapter->moves, 1);

  adapter->EndSelectCmd(nullptr);
  sim::visu::Move(*manipulator, ZYNMathTransformation2D());
  EXPECT_EQ(adapter->moves, 1);

  // A manipulator that outlives its adapter no longer names it.
  adapter->Release();
  EXPECT_EQ(manipulator->GetFather(), nullptr);
  // With the adapter gone, a move must find no listener; a father pointer left behind would lead
  // into freed memory.
  sim::visu::Move(*manipulator, ZYNMathTransformation2D());
  EXPECT_TRUE(sim::sketcher::ManipAdapters().empty());
}

}  // namespace
