#include "ZYN2DManipulator.h"

#include "SimJournal.h"
#include "SimViewDrag.h"
#include "ZYN2DIndication.h"
#include "ZYN3x3Matrix.h"
#include "ZYNI2DGeoVisu.h"
#include "ZYNTransformation2DNotification.h"

const IID IID_ZYNI2DGeoVisu = {0x5A7D2102, 0x2E21, 0x4E21, {0x97, 0x00, 0x00, 0x00, 0x00, 0x00, 0x21, 0x02}};

ZYN_IMPLEMENT_CLASS(ZYN2DManipulator, ZYNMetaKind_Class, ZYNCommand::MetaObject(), "ZYN2DManipulator", "Visu")
ZYN_IMPLEMENT_CLASS(ZYN2DIndication, ZYNMetaKind_Class, ZYNNotification::MetaObject(), "ZYN2DIndication", "Visu")
ZYN_IMPLEMENT_CLASS(ZYNTransformation2DNotification, ZYNMetaKind_Class, ZYNNotification::MetaObject(),
                    "ZYNTransformation2DNotification", "Visu")

ZYN2DManipulator::ZYN2DManipulator(ZYNCommand* father, const ZYNString& name, ZYN2DRep* rep, int firstStyle,
                                   int secondStyle)
    : ZYNCommand(father, name), _rep(rep), _firstStyle(firstStyle), _secondStyle(secondStyle) {
  sim::Journal::Record("manipulator.create",
                       {{"name", std::string(name)},
                        {"rep", rep ? "yes" : "none"},
                        {"styles", std::to_string(firstStyle) + "," + std::to_string(secondStyle)}});
}

ZYN2DManipulator::~ZYN2DManipulator() = default;
ZYN2DIndication::~ZYN2DIndication() = default;
ZYNTransformation2DNotification::~ZYNTransformation2DNotification() = default;

namespace sim::visu {
namespace {
void Send(ZYN2DManipulator& manipulator, ZYNNotification* notification) {
  manipulator.SendNotification(manipulator.GetFather(), notification);
  notification->Release();
}
}  // namespace

void Indicate(ZYN2DManipulator& manipulator, const ZYNMathPoint2D& point) {
  Send(manipulator, new ZYN2DIndication(point));
}

void Move(ZYN2DManipulator& manipulator, const ZYNMathTransformation2D& step) {
  Send(manipulator, new ZYNTransformation2DNotification(step));
}
}  // namespace sim::visu
