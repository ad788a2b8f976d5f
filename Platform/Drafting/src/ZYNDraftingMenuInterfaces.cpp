/*
 * Defines the identifiers of the annotation, callout, table, view and report interfaces, each made
 * by MenuIID from its own number. A const at namespace scope is local to its file unless an
 * earlier declaration makes it extern, so the header of an interface has to be included above its
 * definition here.
 */
#include "ZYNI2DFixTogether.h"
#include "ZYNI2DWFGeometry.h"
#include "ZYNIDesignTableAppExtn.h"
#include "ZYNIDftBOM.h"
#include "ZYNIDftBalloon.h"
#include "ZYNIDftComplexText.h"
#include "ZYNIDftCoordDimension.h"
#include "ZYNIDftDatumFeature.h"
#include "ZYNIDftDatumTarget.h"
#include "ZYNIDftGenView.h"
#include "ZYNIDftGenViewLinksAnalyzer.h"
#include "ZYNIDftView.h"
#include "ZYNIDftWelding.h"
#include "ZYNIDibViewMakeUp.h"
#include "ZYNIDrwAnnBroken.h"
#include "ZYNIDrwAnnotation.h"
#include "ZYNIDrwAnnotationEditor.h"
#include "ZYNIDrwAnnotationUpdate.h"
#include "ZYNIDrwAreaFill.h"
#include "ZYNIDrwAxisLine.h"
#include "ZYNIDrwCenterLine.h"
#include "ZYNIDrwDetailCallout.h"
#include "ZYNIDrwEltWithLeader.h"
#include "ZYNIDrwGDT.h"
#include "ZYNIDrwGenerativeToolBox.h"
#include "ZYNIDrwImageBase.h"
#include "ZYNIDrwLeader.h"
#include "ZYNIDrwMarkupArrow.h"
#include "ZYNIDrwPositionalLink.h"
#include "ZYNIDrwProjectionCallout.h"
#include "ZYNIDrwSectionCallout.h"
#include "ZYNIDrwStackedDimSystem.h"
#include "ZYNIDrwTableModel.h"
#include "ZYNIDrwText.h"
#include "ZYNIDrwUpdateObservable.h"
#include "ZYNIReportRep.h"
#include "ZYNIReportTable.h"

namespace {
// Identifiers of the drafting interfaces the frame menu reads differ in one
// byte.
constexpr IID MenuIID(std::uint8_t n) {
  // The number appears twice, in the low byte of the first field and in the last byte: 0x26 gives
  // 0x5A1F3126 and a final 0x26. The function is constexpr and its arguments are constants, so the
  // identifiers are ready before any dynamic initialiser runs, including registrations in other
  // files.
  return IID{0x5A1F3100u + n, 0x3105, 0x4D00, {0x93, 0x00, 0x00, 0x00, 0x00, 0x00, 0x31, n}};
}
}  // namespace

// The numbers, not the order of the lines, decide the identifiers. Renumbering an entry changes
// what the interface is asked for by.
const IID IID_ZYNIDftBOM = MenuIID(0x01);
const IID IID_ZYNIDrwSectionCallout = MenuIID(0x02);
const IID IID_ZYNIDrwProjectionCallout = MenuIID(0x03);
const IID IID_ZYNIDrwDetailCallout = MenuIID(0x04);
const IID IID_ZYNIDrwMarkupArrow = MenuIID(0x05);
const IID IID_ZYNI2DWFGeometry = MenuIID(0x06);
const IID IID_ZYNI2DFixTogether = MenuIID(0x07);
const IID IID_ZYNIDrwAnnBroken = MenuIID(0x08);
const IID IID_ZYNIDftCoordDimension = MenuIID(0x09);
const IID IID_ZYNIDftBalloon = MenuIID(0x0A);
const IID IID_ZYNIDftDatumFeature = MenuIID(0x0B);
const IID IID_ZYNIDftDatumTarget = MenuIID(0x0C);
const IID IID_ZYNIDftComplexText = MenuIID(0x0D);
const IID IID_ZYNIDrwText = MenuIID(0x0E);
const IID IID_ZYNIDrwGDT = MenuIID(0x0F);
// The numbers are hexadecimal, so 0x10 follows 0x0F.
const IID IID_ZYNIDrwAxisLine = MenuIID(0x10);
const IID IID_ZYNIDrwCenterLine = MenuIID(0x11);
const IID IID_ZYNIDesignTableAppExtn = MenuIID(0x12);
// The list goes from 0x12 to 0x14; 0x13 is not used in it.
const IID IID_ZYNIDrwPositionalLink = MenuIID(0x14);
const IID IID_ZYNIDrwAnnotation = MenuIID(0x15);
const IID IID_ZYNIDrwLeader = MenuIID(0x16);
const IID IID_ZYNIDrwEltWithLeader = MenuIID(0x17);
const IID IID_ZYNIDrwAnnotationEditor = MenuIID(0x18);
const IID IID_ZYNIDrwStackedDimSystem = MenuIID(0x19);
const IID IID_ZYNIDftWelding = MenuIID(0x1A);
const IID IID_ZYNIDrwAreaFill = MenuIID(0x1B);
const IID IID_ZYNIDrwTableModel = MenuIID(0x1C);
const IID IID_ZYNIReportRep = MenuIID(0x1D);
const IID IID_ZYNIReportTable = MenuIID(0x1E);
const IID IID_ZYNIDrwUpdateObservable = MenuIID(0x1F);
const IID IID_ZYNIDrwImageBase = MenuIID(0x20);
const IID IID_ZYNIDrwAnnotationUpdate = MenuIID(0x21);
const IID IID_ZYNIDrwGenerativeToolBox = MenuIID(0x22);
const IID IID_ZYNIDftGenViewLinksAnalyzer = MenuIID(0x23);
const IID IID_ZYNIDftGenView = MenuIID(0x24);
const IID IID_ZYNIDftView = MenuIID(0x25);
// The highest number in the list; 0x27 is the next one free.
const IID IID_ZYNIDibViewMakeUp = MenuIID(0x26);
