// The view-box object and its forwarders, and the principal-view toolbox:
// arrangements, view types, isometric planes and view names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SimDraftingAvailability.h"
#include "SimJournal.h"
#include "SimStandard.h"
#include "SimViewBox.h"
#include "ZYNDbcViewBox.h"
#include "ZYNDictionary.h"
#include "ZYNQrlPrincipalViewToolbox.h"
#include "ZYNViewNameData.h"
#include "ZynTest.h"

namespace {

using sim::Object;
using sim::Ref;
using sim::viewbox::ModelViewBoxFacet;
using Toolbox = ZYNQrlPrincipalViewToolbox;

// Directions built by adding weighted axes are compared within 1e-9 per component, not bit by bit.
void ExpectNear(const ZYNMathVector& got, const ZYNMathVector& want) {
  EXPECT_NEAR(got.x, want.x, 1e-9);
  EXPECT_NEAR(got.y, want.y, 1e-9);
  EXPECT_NEAR(got.z, want.z, 1e-9);
}

// A model box of edges 100 x 50 x 20 and the view-box object over it.
class ViewBoxObject : public ::testing::Test {
 protected:
  ViewBoxObject() : model(sim::viewbox::NewModelViewBox()) {
    // The raw pointer keeps the reference that comes with new, so the fixture owes exactly one
    // Release, paid in the destructor.
    box = new ZYNDbcViewBox(ZYNIDibViewBox_var(static_cast<ZYNBaseUnknown*>(model.get())), ZYNMathTransformation(), 1);
  }
  ~ViewBoxObject() override {
    // A test that releases the box itself must also set the pointer to null, or this would release
    // it a second time.
    if (box) box->Release();
  }
  ModelViewBoxFacet& Model() { return sim::viewbox::ModelBoxOf(*model); }
  // Each call queries the box again, and the handle returned holds its own reference. Tests can
  // therefore compare the results of two calls or let the box go while a handle is still in use.
  ZYNIDbiViewBox_var Dbi() { return ZYNIDbiViewBox_var(static_cast<ZYNBaseUnknown*>(box)); }
  ZYNIDibViewBox_var Dib() { return ZYNIDibViewBox_var(static_cast<ZYNBaseUnknown*>(box)); }

  Ref<Object> model;
  ZYNDbcViewBox* box = nullptr;
};

// Writes through one interface and reads through the other, in both directions. The two sides use
// different enumerations and types for the same values, so a wrong conversion in either forwarder
// would show up as a changed dimension, view or mode.
TEST_F(ViewBoxObject, BothInterfacesReachTheModelBox) {
  ZYNIDbiViewBox_var dbi = Dbi();
  ZYNIDibViewBox_var dib = Dib();
  ASSERT_TRUE(dbi);
  ASSERT_TRUE(dib);
  const ZYNMath3x3Matrix axis(ZYNMathVector(0, 1, 0), ZYNMathVector(0, 0, 1), ZYNMathVector(1, 0, 0));
  ASSERT_EQ(dbi->SetViewBoxAxis(axis), S_OK);
  ASSERT_EQ(dbi->SetViewBoxAxisPos(ZYNMathPoint(1, 2, 3)), S_OK);
  ASSERT_EQ(dbi->SetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDimY, 75), S_OK);
  ASSERT_EQ(dbi->SetViewBoxRefViews(ZYNDrwViewLeft, ZYNDrwViewTop), S_OK);
  ASSERT_EQ(dbi->SetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisCentered), S_OK);
  Ref<Object> standard = sim::standard::NewStandard();
  ASSERT_EQ(dbi->SetViewBoxFromStandard(standard.get()), S_OK);
  // The standard is handed through as the same object, which a comparison of pointers can show.
  EXPECT_EQ(Model().standard, standard.get());

  ZYNMath3x3Matrix readAxis;
  ZYNMathPoint position;
  double dim = 0;
  DifViewType principal = 0, second = 0;
  // Starts at the opposite of the expected mode, so a getter that answered S_OK without writing
  // would be caught.
  auto mode = ZYNDibViewBoxDefs::DifViewBoxAxisCorner;
  EXPECT_EQ(dib->GetViewBoxAxis(readAxis), S_OK);
  EXPECT_EQ(readAxis, axis);
  EXPECT_EQ(dib->GetViewBoxAxisPos(position), S_OK);
  EXPECT_EQ(position, ZYNMathPoint(1, 2, 3));
  EXPECT_EQ(dib->GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimY, dim), S_OK);
  EXPECT_EQ(dim, 75);
  EXPECT_EQ(dib->GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimX, dim), S_OK);
  // X still has its 100 after Y was set to 75, so the dimension names of the two sides select the
  // same edge.
  EXPECT_EQ(dim, 100);
  EXPECT_EQ(dib->GetViewBoxRefViews(principal, second), S_OK);
  // Left and Top, set by their drawing-side names, arrive on the model side as 2 and 4.
  EXPECT_EQ(int(principal), 2);
  EXPECT_EQ(int(second), 4);
  EXPECT_EQ(dib->GetViewBoxMode(mode), S_OK);
  EXPECT_EQ(mode, ZYNDibViewBoxDefs::DifViewBoxAxisCentered);

  // And back from the model side to the drawing side.
  ASSERT_EQ(dib->SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimZ, 7), S_OK);
  ASSERT_EQ(dib->SetViewBoxRefViews(DifViewType(6), DifViewType(5)), S_OK);
  ASSERT_EQ(dib->SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisCorner), S_OK);
  ZYNDrwViewType p = 0, s = 0;
  // Again the opposite of what was just set, so the read has to write to pass.
  auto drawingMode = ZYNDbiViewBoxDefs::ZYNViewBoxAxisCentered;
  EXPECT_EQ(dbi->GetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDimZ, dim), S_OK);
  EXPECT_EQ(dim, 7);
  EXPECT_EQ(dbi->GetViewBoxRefViews(p, s), S_OK);
  EXPECT_EQ(p, 6);
  EXPECT_EQ(s, 5);
  EXPECT_EQ(dbi->GetViewBoxMode(drawingMode), S_OK);
  EXPECT_EQ(drawingMode, ZYNDbiViewBoxDefs::ZYNViewBoxAxisCorner);
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(ViewBoxObject, TheModelsAnswersComeBackUnchangedButForTheDrawingSideReferenceViews) {
  // With every model operation refusing, whatever comes back shows what the forwarder itself adds.
  // E_NOTIMPL is unlike the E_UNEXPECTED used for a missing model, so the two cannot be confused.
  for (int op = 0; op < sim::viewbox::OpCount; ++op) Model().answers[op] = E_NOTIMPL;
  double dim = -1;
  EXPECT_EQ(Dbi()->GetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDimX, dim), E_NOTIMPL);
  EXPECT_EQ(dim, -1);
  EXPECT_EQ(Dbi()->SetViewBoxAxisPos(ZYNMathPoint(5, 5, 5)), E_NOTIMPL);
  // The refused write left the position at its default instead of (5, 5, 5).
  EXPECT_EQ(Model().position, ZYNMathPoint());
  DifViewType mp = 9, ms = 9;
  EXPECT_EQ(Dib()->GetViewBoxRefViews(mp, ms), E_NOTIMPL);
  // Passing a failure on unchanged is not treated as an error: no assertion has been raised so
  // far. The drawing-side read of the reference views below is the one that asserts.
  EXPECT_EQ(zyntest::FalseAssertions(), 0);

  // The drawing side turns a failure into E_UNEXPECTED and leaves the
  // caller's values, and any success into S_OK.
  ZYNDrwViewType p = 9, s = 9;
  EXPECT_EQ(Dbi()->GetViewBoxRefViews(p, s), E_UNEXPECTED);
  EXPECT_EQ(p, 9);
  EXPECT_EQ(s, 9);
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  // S_FALSE is a success code. The drawing side therefore copies the views 1 and 4 and answers
  // S_OK, while the model side hands S_FALSE through as it is.
  Model().answers[sim::viewbox::GetRefViews] = S_FALSE;
  EXPECT_EQ(Dbi()->GetViewBoxRefViews(p, s), S_OK);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(s, 4);
  EXPECT_EQ(Dib()->GetViewBoxRefViews(mp, ms), S_FALSE);
}

TEST(ViewBoxWithoutModel, EveryForwardedOperationAnswersUnexpected) {
  ZYNDbcViewBox* box = new ZYNDbcViewBox(ZYNIDibViewBox_var(), ZYNMathTransformation(), 0);
  ZYNMath3x3Matrix axis;
  ZYNMathPoint point;
  double value = 0;
  ZYNDrwViewType p = 0, s = 0;
  DifViewType mp = 0, ms = 0;
  auto dm = ZYNDbiViewBoxDefs::ZYNViewBoxAxisCorner;
  auto mm = ZYNDibViewBoxDefs::DifViewBoxAxisCorner;
  // Where both interfaces have an operation of the same name, the argument type picks the
  // overload. That is why plain numbers are cast to one view type or the other, and why two
  // variables stand ready for each kind of result.
  const std::vector<std::function<HRESULT()>> calls = {
      [&] { return box->SetViewBoxFromStandard(nullptr); },
      [&] { return box->SetViewBoxAxis(axis); },
      [&] { return box->SetViewBoxAxisPos(point); },
      [&] { return box->SetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDimX, 1); },
      [&] { return box->SetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimX, 1); },
      [&] { return box->SetViewBoxRefViews(ZYNDrwViewType(1), ZYNDrwViewType(4)); },
      [&] { return box->SetViewBoxRefViews(DifViewType(1), DifViewType(4)); },
      [&] { return box->SetViewBoxMode(ZYNDbiViewBoxDefs::ZYNViewBoxAxisCorner); },
      [&] { return box->SetViewBoxMode(ZYNDibViewBoxDefs::DifViewBoxAxisCorner); },
      [&] { return box->GetViewBoxRefViews(p, s); },
      [&] { return box->GetViewBoxRefViews(mp, ms); },
      [&] { return box->GetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDimX, value); },
      [&] { return box->GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimX, value); },
      [&] { return box->GetViewBoxAxis(axis); },
      [&] { return box->GetViewBoxAxisPos(point); },
      [&] { return box->GetViewBoxMode(dm); },
      [&] { return box->GetViewBoxMode(mm); },
  };
  for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i](), E_UNEXPECTED) << "call " << i;
  // One null-handler assertion per call, 17 in all, so no overload skips the check or reports it
  // twice.
  EXPECT_EQ(zyntest::NullHandlerAssertions(), static_cast<int>(calls.size()));
  // This flag comes from the last constructor argument and needs no model, so it answers 0 here
  // without an assertion.
  EXPECT_EQ(box->UseNewLookForViewBox(), 0);
  box->Release();
}

TEST_F(ViewBoxObject, OneForwarderPerInterfaceOutlivesTheBoxItsHolderDropped) {
  // Counted while the model and the box of the fixture are both alive; the two checks of the count
  // below are relative to that.
  const long before = sim::LiveObjects();
  ZYNIDbiViewBox_var dbi = Dbi();
  ZYNIDbiViewBox_var again = Dbi();
  EXPECT_EQ(dbi.get(), again.get());  // handed out again while it lives
  ZYNIDibViewBox_var dib(dbi.get());  // the forwarder's other interface
  ASSERT_TRUE(dib);
  EXPECT_EQ(dib.get(), Dib().get());
  // Identity is that of the box behind the forwarder, so either interface compares equal to the
  // raw pointer although the forwarder is another object.
  EXPECT_EQ(dbi->IsEqual(box), 1);
  EXPECT_EQ(dib->IsEqual(box), 1);
  EXPECT_STREQ(dbi->IsA(), "TIEZYNIDbiViewBoxZYNDbcViewBox");
  EXPECT_STREQ(dib->IsA(), "TIEZYNIDibViewBoxZYNDbcViewBox");
  EXPECT_EQ(dbi->GetMetaObject()->GetKind(), ZYNMetaKind_Tie);
  EXPECT_STREQ(dbi->GetMetaObject()->GetInterfaceName(), "ZYNIDbiViewBox");
  EXPECT_EQ(dbi->GetMetaObject()->GetImplementation(), ZYNDbcViewBox::MetaObject());
  // Two forwarders, one per interface, although several handles were asked for: the repeated
  // requests shared the ones already living.
  EXPECT_EQ(sim::LiveObjects(), before + 2);

  // The box's creator lets go first; the forwarders keep it working.
  box->Release();
  // The reference of the fixture is spent, so the destructor must find null here.
  box = nullptr;
  double dim = 0;
  EXPECT_EQ(dib->GetViewBoxDim(ZYNDibViewBoxDefs::DifViewBoxDimZ, dim), S_OK);
  EXPECT_EQ(dim, 20);
  // Dropping these two leaves dbi as the last holder, and the write that follows still has to
  // reach the model.
  again = nullptr;
  dib = nullptr;
  EXPECT_EQ(dbi->SetViewBoxDim(ZYNDbiViewBoxDefs::ZYNViewBoxDimX, 3), S_OK);
  EXPECT_EQ(Model().dims[0], 3);
  dbi = nullptr;
  // The box was part of the first count and is now gone along with both forwarders, while the
  // model stays: one object fewer than before.
  EXPECT_EQ(sim::LiveObjects(), before - 1);  // the box went with its last forwarder
}

TEST(ViewBoxRegistration, OnlyTheViewBoxClassAnswersTheInterfaces) {
  // ZYNNull is also the late type that the meta object of the box reports below. An object of that
  // type must nevertheless not be given the view-box interfaces.
  Ref<Object> other = Object::Make("ZYNNull");
  EXPECT_FALSE(ZYNIDbiViewBox_var(static_cast<ZYNBaseUnknown*>(other.get())));
  EXPECT_FALSE(ZYNIDibViewBox_var(static_cast<ZYNBaseUnknown*>(other.get())));
  ZYNBaseUnknown_var bare;
  bare.Attach(ZYNObject("ZYNNull"));
  EXPECT_FALSE(ZYNIDbiViewBox_var(bare));

  const ZYNMetaClass* meta = ZYNDbcViewBox::MetaObject();
  EXPECT_STREQ(meta->GetClassName(), "ZYNDbcViewBox");
  EXPECT_EQ(meta->GetKind(), ZYNMetaKind_Class);
  EXPECT_STREQ(meta->GetLateType(), "ZYNNull");
  EXPECT_STREQ(meta->GetFramework(), "Quarlin");
  EXPECT_EQ(meta->GetBase(), ZYNBaseUnknown::MetaObject());
  EXPECT_STREQ(ZYNDbcViewBox::ClassName(), "ZYNDbcViewBox");
  int entries = 0;
  // The dictionary lists entries of other classes too, so only those implemented by the box are
  // counted. There must be one for each of its two interfaces, both marked as forwarded; a
  // duplicate registration would raise the count above 2.
  for (const ZYNDictionaryEntry& e : ZYNListDictionary())
    if (e.implementation == "ZYNDbcViewBox") {
      ++entries;
      EXPECT_EQ(e.lateType, "ZYNDbcViewBox");
      EXPECT_TRUE(e.forwarded);
    }
  EXPECT_EQ(entries, 2);
}

TEST(ViewBoxContext, TheContextMatrixHoldsTheTransformationsColumnsAndTranslation) {
  // Rows (0 -1 0), (1 0 0), (0 0 2): its columns are (0 1 0), (-1 0 0), (0 0 2).
  const double m[9] = {0, -1, 0, 1, 0, 0, 0, 0, 2};
  // No model is given, because the context matrix is built from the transformation alone. The rows
  // are not symmetric on purpose: a matrix filled with rows in place of columns would hold 1 at
  // (0, 1), not -1.
  ZYNDbcViewBox* box = new ZYNDbcViewBox(ZYNIDibViewBox_var(), ZYNMathTransformation(m, ZYNMathVector(5, 6, 7)), 1);
  ZYN4x4Matrix matrix;
  EXPECT_EQ(box->GetContextMatrix(matrix), S_OK);
  EXPECT_EQ(matrix, ZYN4x4Matrix(ZYNMathVector(0, 1, 0), ZYNMathVector(-1, 0, 0), ZYNMathVector(0, 0, 2),
                                 ZYNMathVector(5, 6, 7)));
  EXPECT_EQ(matrix.Get(0, 1), -1);
  // The translation stands in the last column, with 1 in the bottom corner.
  EXPECT_EQ(matrix.Get(0, 3), 5);
  EXPECT_EQ(matrix.Get(3, 3), 1);
  EXPECT_EQ(box->UseNewLookForViewBox(), 1);
  EXPECT_STREQ(box->IsA(), "ZYNDbcViewBox");
  EXPECT_TRUE(box->IsAKindOf("ZYNDbcViewBox"));
  box->Release();
}

TEST_F(ViewBoxObject, ActivatingPrincipalViewsTogglesAndAnnouncesEachChange) {
  int views = -1;
  EXPECT_EQ(box->GetActivatedPrincipalViews(views), S_OK);
  EXPECT_EQ(views, 0);
  // Without model events nothing is announced, yet the bits change.
  EXPECT_EQ(box->PrincipalViewActivated(0x5), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  box->GetActivatedPrincipalViews(views);
  EXPECT_EQ(views, 0x5);

  sim::viewbox::ModelEventsFacet* events = sim::viewbox::GiveModelEvents(*box);
  // The argument is a mask to toggle, not the new state: 0x5 with 0x6 toggled gives 0x3, and the
  // same call once more gives 0x5 again.
  EXPECT_EQ(box->PrincipalViewActivated(0x6), S_OK);
  box->GetActivatedPrincipalViews(views);
  EXPECT_EQ(views, 0x3);
  events->answer = E_FAIL;  // whatever the dispatch answers
  EXPECT_EQ(box->PrincipalViewActivated(0x6), S_OK);
  box->GetActivatedPrincipalViews(views);
  EXPECT_EQ(views, 0x5);
  const std::vector<sim::Entry> sent = sim::Journal::Of("model.modify");
  // Only the two calls made after the events were attached are recorded. The first one, without
  // them, left no entry, and the failing dispatch still left one.
  ASSERT_EQ(sent.size(), 2u);
  for (const sim::Entry& e : sent) {
    EXPECT_EQ(e["object"], "ZYNDbcViewBox");
    EXPECT_EQ(e["kind"], ZYNGUIDToString(ZYNBaseUnknown::ClassId()));
    EXPECT_EQ(e["flag"], "1");
  }
}

TEST(PrincipalViews, EachMainViewHasItsArrangement) {
  using Config = ZYNQrlPrincipalViewToolbox_Configuration;
  // The values follow the constructor order: the main view first, the one below fifth and the one
  // behind sixth. For the six principal views the sixth is the opposite of the first (1 and 6, 2
  // and 3, 4 and 5), which is a quick check when editing a row. Types 8 and 0 have no arrangement
  // of their own and get the front one with an assertion.
  struct Case {
    ZYNDrwViewType type;
    Config expected;
    int assertions;
  };
  const Case cases[] = {
      {1, Config(1, 4, 2, 3, 5, 6, 8), 0}, {2, Config(2, 4, 6, 1, 5, 3, 8), 0}, {3, Config(3, 4, 1, 6, 5, 2, 8), 0},
      {4, Config(4, 6, 2, 3, 1, 5, 8), 0}, {5, Config(5, 1, 2, 3, 6, 4, 8), 0}, {6, Config(6, 4, 3, 2, 5, 1, 8), 0},
      {8, Config(1, 4, 2, 3, 5, 6, 8), 1}, {0, Config(1, 4, 2, 3, 5, 6, 8), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // The assertion count keeps growing through the loop, so each case is judged by the
    // difference.
    const int before = zyntest::FalseAssertions();
    EXPECT_EQ(Toolbox::GetConfig(c.type), c.expected);
    EXPECT_EQ(zyntest::FalseAssertions() - before, c.assertions);
  }
  EXPECT_EQ(ZYNQrlPrincipalViewToolbox_RearConfiguration, Config(6, 4, 3, 2, 5, 1, 8));
  Config copy;
  // A default configuration is all zeros, and 0 is no principal view, so an unfilled one cannot be
  // mistaken for a real arrangement.
  EXPECT_EQ(copy, Config(0, 0, 0, 0, 0, 0, 0));
  copy = ZYNQrlPrincipalViewToolbox_TopConfiguration;
  EXPECT_EQ(copy.Below, 1);
  EXPECT_EQ(copy.Behind, 5);
}

TEST(PrincipalViews, ModelViewTypesOutsideThePrincipalOnesBecomeFront) {
  // The isometric type 8 passes unchanged along with the six principal views; 7, just below it,
  // does not.
  for (int type : {1, 2, 3, 4, 5, 6, 8}) EXPECT_EQ(Toolbox::GetDrwFromDifViewType(type), type);
  EXPECT_EQ(zyntest::CountAssertions("", ""), 0);
  for (int type : {0, 7, 9, 12, -1}) EXPECT_EQ(Toolbox::GetDrwFromDifViewType(type), 1) << type;
  EXPECT_EQ(zyntest::CountAssertions("", ""), 5);

  // An empty capture also gives the front view, but is reported as a null handle and not as a bad
  // type.
  EXPECT_EQ(Toolbox::GetDrwViewType(ZYNIDifCapture_var()), 1);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  Ref<Object> capture = Object::Make("ZYNTPSCapture");
  auto* facet = capture->Add<sim::drafting::CaptureFacet>();
  facet->viewType = 5;
  EXPECT_EQ(Toolbox::GetDrwViewType(ZYNIDifCapture_var(static_cast<ZYNBaseUnknown*>(capture.get()))), 5);
  // A capture that holds a type outside the accepted ones gets the same fallback to front.
  facet->viewType = 13;
  EXPECT_EQ(Toolbox::GetDrwViewType(ZYNIDifCapture_var(static_cast<ZYNBaseUnknown*>(capture.get()))), 1);
}

// The isometric plane of each variant: B and A expressed in the principal
// frame (normal, first direction, second direction) of the box.
class IsoPlanes : public ::testing::Test {
 protected:
  IsoPlanes() : model(sim::viewbox::NewModelViewBox()) { Model().position = ZYNMathPoint(10, 20, 30); }
  ModelViewBoxFacet& Model() { return sim::viewbox::ModelBoxOf(*model); }
  ZYNIDibViewBox_var Box() { return ZYNIDibViewBox_var(static_cast<ZYNBaseUnknown*>(model.get())); }
  // The x of c weights the normal, y the first direction and z the second. With the turned box of
  // the next test, (-1, 1, 0) becomes -n + u = (0, -1, 1).
  static ZYNMathVector InFrame(const ZYNMathVector& c, const ZYNMathVector& n, const ZYNMathVector& u,
                               const ZYNMathVector& v) {
    return n * c.x + u * c.y + v * c.z;
  }
  Ref<Object> model;
};

TEST_F(IsoPlanes, EveryVariantTurnsThePrincipalPlaneByItsFrame) {
  // Rows of the two tables belong together by index: each B is perpendicular to its A, for
  // instance (-1)(-0.5) + (1)(-0.5) + 0 = 0 for variant 0. Variants i and 7 - i share A and have
  // opposite B, so changing one row means changing its partner as well.
  const ZYNMathVector b[8] = {{-1, 1, 0}, {1, 1, 0},   {1, 1, 0},   {-1, 1, 0},
                              {1, -1, 0}, {-1, -1, 0}, {-1, -1, 0}, {1, -1, 0}};
  const ZYNMathVector a[8] = {{-0.5, -0.5, 1}, {-0.5, 0.5, 1}, {0.5, -0.5, 1}, {0.5, 0.5, 1},
                              {0.5, 0.5, 1},   {0.5, -0.5, 1}, {-0.5, 0.5, 1}, {-0.5, -0.5, 1}};
  // A box turned so that its principal frame (normal, U, V) is not the
  // canonical one: U along z, V along x, hence the normal along y.
  const ZYNMathVector u(0, 0, 1), v(1, 0, 0), n(0, 1, 0);
  Model().axis = ZYNMath3x3Matrix(u, v, n);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ZYNMathPlane plane;
    ASSERT_EQ(Toolbox::GetIsoPlane(Box(), static_cast<Toolbox::ZYNQrlIsometricViewVariant>(i), plane), S_OK);
    EXPECT_EQ(plane.GetOrigin(), ZYNMathPoint(10, 20, 30));
    // The directions are expected with their full length, not as unit vectors: variant 0 gives A =
    // -0.5n - 0.5u + v = (1, -0.5, -0.5).
    ExpectNear(plane.GetFirstDirection(), InFrame(b[i], n, u, v));
    ExpectNear(plane.GetSecondDirection(), InFrame(a[i], n, u, v));
  }
  // Variants 0 and 7 share A and have opposite B.
  ZYNMathPlane p0, p7;
  // Compares the two planes with each other, which holds whatever the tables above say.
  Toolbox::GetIsoPlane(Box(), Toolbox::Variant0, p0);
  Toolbox::GetIsoPlane(Box(), Toolbox::Variant7, p7);
  ExpectNear(p0.GetSecondDirection(), p7.GetSecondDirection());
  ExpectNear(p0.GetFirstDirection(), -p7.GetFirstDirection());
  EXPECT_TRUE(zyntest::Assertions().empty());
}

TEST_F(IsoPlanes, TheViewBoxObjectGivesTheSamePlanesAsItsModel) {
  ZYNDbcViewBox* box = new ZYNDbcViewBox(Box(), ZYNMathTransformation(), 1);
  ZYNIDibViewBox_var forwarder(static_cast<ZYNBaseUnknown*>(box));
  // The forwarder already holds the box, so the creator can let go at once and the box lives until
  // the handle goes out of scope.
  box->Release();
  ZYNMathPlane fromModel, fromObject;
  ASSERT_EQ(Toolbox::GetIsoPlane(Box(), Toolbox::Variant3, fromModel), S_OK);
  ASSERT_EQ(Toolbox::GetIsoPlane(forwarder, Toolbox::Variant3, fromObject), S_OK);
  EXPECT_EQ(fromModel, fromObject);
  // The canonical box: B = (-1, 1, 0) and A = (0.5, 0.5, 1) in (z, x, y).
  ExpectNear(fromObject.GetFirstDirection(), ZYNMathVector(1, 0, -1));
  // The default axis has the normal along z, U along x and V along y, so A is 0.5z + 0.5x + y.
  ExpectNear(fromObject.GetSecondDirection(), ZYNMathVector(0.5, 1, 0.5));
}

// Every failing call gets the same plane and nothing resets it, so the one comparison at the end
// covers them all. A variant outside 0 to 7 is an invalid argument; a box that is missing or
// cannot give a frame or position is unexpected.
TEST_F(IsoPlanes, FailuresLeaveThePlaneUntouched) {
  const ZYNMathPlane untouched(ZYNMathPoint(-1, -1, -1), ZYNMathVector(0, 0, 1), ZYNMathVector(1, 0, 0));
  ZYNMathPlane plane = untouched;
  EXPECT_EQ(Toolbox::GetIsoPlane(ZYNIDibViewBox_var(), Toolbox::Variant0, plane), E_UNEXPECTED);
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  EXPECT_EQ(Toolbox::GetIsoPlane(Box(), static_cast<Toolbox::ZYNQrlIsometricViewVariant>(8), plane), E_INVALIDARG);
  EXPECT_EQ(Toolbox::GetIsoPlane(Box(), static_cast<Toolbox::ZYNQrlIsometricViewVariant>(-1), plane), E_INVALIDARG);
  // Parallel directions give the principal view no frame.
  Model().axis = ZYNMath3x3Matrix(ZYNMathVector(1, 0, 0), ZYNMathVector(2, 0, 0), ZYNMathVector(0, 0, 1));
  EXPECT_EQ(Toolbox::GetIsoPlane(Box(), Toolbox::Variant1, plane), E_UNEXPECTED);
  // Puts a usable axis back, so that the next failure can come only from the reference views.
  Model().axis = ZYNMath3x3Matrix();
  Model().answers[sim::viewbox::GetRefViews] = E_FAIL;
  EXPECT_EQ(Toolbox::GetIsoPlane(Box(), Toolbox::Variant1, plane), E_UNEXPECTED);
  Model().answers[sim::viewbox::GetRefViews] = S_OK;
  Model().answers[sim::viewbox::GetAxisPos] = E_FAIL;
  EXPECT_EQ(Toolbox::GetIsoPlane(Box(), Toolbox::Variant1, plane), E_UNEXPECTED);
  // Two for the variants 8 and -1, one for the parallel directions and one for each of the two
  // failing reads. The empty box is counted apart, as a null handle.
  EXPECT_EQ(zyntest::FalseAssertions(), 5);
  EXPECT_EQ(plane, untouched);
}

// Answers success and no standard.
class NoStandard : public ZYNIDftElementWithStandard {
 public:
  // Success with a null result is a case of its own: a caller that looked only at the return code
  // would go on to use a null standard.
  HRESULT GetStandard(ZYNBaseUnknown*& out) override {
    out = nullptr;
    return S_OK;
  }
};

// A view named through its owner's naming mode, governed by a standard that
// names front views "Vue de face" and section views "Coupe".
class ViewNames : public ::testing::Test {
 protected:
  // The texts cover three situations: Front and Section have a name, Top has an entry with an
  // empty text, and Right gets no entry here. The last two must both lead to the catalog name.
  ViewNames() : view(Object::Make("View")), standard(sim::standard::NewStandard()) {
    owner = view->Add<ZYNViewNameOwnerData>();
    sim::standard::SetStandard(*view, standard.get());
    sim::standard::StandardOf(*standard).SetTexts("View.Name.Front", {"Vue de face"});
    sim::standard::StandardOf(*standard).SetTexts("View.Name.Section", {"Coupe"});
    sim::standard::StandardOf(*standard).SetTexts("View.Name.Top", {""});
  }
  ZYNBaseUnknown_var Handle() { return ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(view.get())); }
  Ref<Object> view;
  Ref<Object> standard;
  ZYNViewNameOwnerData* owner = nullptr;
};

TEST_F(ViewNames, TheStandardNamesOnlyInItsModeAndWhenItHasAName) {
  struct Case {
    const char* name;
    int mode;
    HRESULT modeAnswer;
    ZYNDrwViewType type;
    std::string expected;
    int falseAssertions;
  };
  // Naming mode 2 is the only one that consults the standard. A missing or empty entry falls back
  // silently, whereas a mode that is unknown or cannot be read also raises an assertion. In the
  // unreadable case the stored mode is still 2, which shows that the answer of the read decides,
  // not the value. Type 13 gets the general name even in mode 2.
  const Case cases[] = {
      {"catalog mode", 1, S_OK, 1, "ZYNView.FrontView", 0},
      {"standard mode", 2, S_OK, 1, "Vue de face", 0},
      {"standard without the entry", 2, S_OK, 3, "ZYNView.RightView", 0},
      {"standard with an empty entry", 2, S_OK, 4, "ZYNView.TopView", 0},
      {"unknown mode", 3, S_OK, 1, "ZYNView.FrontView", 1},
      {"mode unreadable", 2, E_FAIL, 1, "ZYNView.FrontView", 1},
      {"type without keys", 2, S_OK, 13, "ZYNView.View", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner->namingMode = c.mode;
    owner->namingModeAnswer = c.modeAnswer;
    const int before = zyntest::FalseAssertions();
    EXPECT_EQ(Toolbox::GetViewName(Handle(), c.type).ToUTF8(), c.expected);
    EXPECT_EQ(zyntest::FalseAssertions() - before, c.falseAssertions);
  }
}

TEST_F(ViewNames, AKeyIsLookedUpInTheStandardWithoutView) {
  owner->namingMode = 2;
  // The word View is taken out of the key before the lookup, so FrontView finds the text stored
  // under Front.
  EXPECT_EQ(Toolbox::GetViewName(Handle(), ZYNString("FrontView")).ToUTF8(), "Vue de face");
  EXPECT_EQ(Toolbox::GetViewName(Handle(), ZYNString("SectionView")).ToUTF8(), "Coupe");
  // View is removed wherever it stands, so ViewSection and SectionView lead to the same entry. The
  // catalog fallback below keeps the key whole.
  EXPECT_EQ(Toolbox::GetViewName(Handle(), ZYNString("ViewSection")).ToUTF8(), "Coupe");
  EXPECT_EQ(Toolbox::GetViewName(Handle(), ZYNString("DetailView")).ToUTF8(), "ZYNView.DetailView");
  // The standard still has a text for Section, but in mode 1 it is not used.
  owner->namingMode = 1;
  EXPECT_EQ(Toolbox::GetViewName(Handle(), ZYNString("SectionView")).ToUTF8(), "ZYNView.SectionView");
}

TEST_F(ViewNames, MissingPiecesFallBackToTheCatalogName) {
  // Mode 2 stays set throughout, so each call on this view really tries the standard before
  // falling back. The steps then take away one piece at a time, and the kind of assertion tells
  // which piece was found missing.
  owner->namingMode = 2;
  // A standard object that is no drafting standard: the lookup fails.
  Ref<Object> notStandard = Object::Make("DrwStandard");
  sim::standard::SetStandard(*view, notStandard.get());
  EXPECT_EQ(Toolbox::GetViewName(Handle(), 1).ToUTF8(), "ZYNView.FrontView");
  EXPECT_EQ(zyntest::FalseAssertions(), 1);
  sim::standard::SetStandard(*view, nullptr);  // the stand-in then fails the read
  EXPECT_EQ(Toolbox::GetViewName(Handle(), 1).ToUTF8(), "ZYNView.FrontView");
  EXPECT_EQ(zyntest::FalseAssertions(), 2);
  // The interface given to the view by the fixture has to go first, so that the query finds the
  // NoStandard added next.
  view->Remove(ZYNIDftElementWithStandard::ClassId());
  view->Add<NoStandard>();
  EXPECT_EQ(Toolbox::GetViewName(Handle(), 1).ToUTF8(), "ZYNView.FrontView");
  // The read succeeded but gave no object, so this is counted as a null pointer and the false
  // assertions stay at 2.
  EXPECT_EQ(zyntest::PointerAssertions(), 1);
  // Now the view no longer answers the interface at all, which is reported as a null handle.
  view->Remove(ZYNIDftElementWithStandard::ClassId());
  EXPECT_EQ(Toolbox::GetViewName(Handle(), 1).ToUTF8(), "ZYNView.FrontView");
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 1);
  // This view has no naming data, so even its mode cannot be asked for. That and the empty handle
  // below bring the null-handle count from 1 to 3, and both still get the catalog name for type 2.
  Ref<Object> unnamed = Object::Make("View");
  EXPECT_EQ(Toolbox::GetViewName(ZYNBaseUnknown_var(static_cast<ZYNBaseUnknown*>(unnamed.get())), 2).ToUTF8(),
            "ZYNView.LeftView");
  EXPECT_EQ(Toolbox::GetViewName(ZYNBaseUnknown_var(), 2).ToUTF8(), "ZYNView.LeftView");
  EXPECT_EQ(zyntest::NullHandlerAssertions(), 3);
}

}  // namespace
