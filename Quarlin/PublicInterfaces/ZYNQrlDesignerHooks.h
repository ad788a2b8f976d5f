// Hooks through which a dialog designer creates the library's generated
// frames and three platform combos in a dialog under design: an Inst hook
// makes the widget in the parent, named by the "Name" property (null without
// a property source or a parent); a Build hook applies the designed
// properties and the widget's grid cell (nothing without a source or a
// widget).
#pragma once

#include "ZYNComboColor.h"
#include "ZYNComboDashed.h"
#include "ZYNComboWeight.h"
#include "ZYNDesignerPropertySource.h"
#include "ZYNDlgToolsOptionsFrame1.h"
#include "ZYNQrlGVSFrm.h"

extern "C" {
ZYNQrlGVSFrm* ZmxDevSimulateZYNQrlGVSFrmInst(ZYNDesignerPropertySource* source, ZYNDialog* parent);
void ZmxDevSimulateZYNQrlGVSFrmBuild(ZYNQrlGVSFrm* widget, ZYNDesignerPropertySource* source);
ZYNDlgToolsOptionsFrame1* ZmxDevSimulateZYNDlgToolsOptionsFrame1Inst(ZYNDesignerPropertySource* source,
                                                                     ZYNDialog* parent);
void ZmxDevSimulateZYNDlgToolsOptionsFrame1Build(ZYNDlgToolsOptionsFrame1* widget, ZYNDesignerPropertySource* source);
ZYNComboColor* ZmxDevSimulateZYNComboColorInst(ZYNDesignerPropertySource* source, ZYNDialog* parent);
void ZmxDevSimulateZYNComboColorBuild(ZYNComboColor* widget, ZYNDesignerPropertySource* source);
ZYNComboDashed* ZmxDevSimulateZYNComboDashedInst(ZYNDesignerPropertySource* source, ZYNDialog* parent);
void ZmxDevSimulateZYNComboDashedBuild(ZYNComboDashed* widget, ZYNDesignerPropertySource* source);
ZYNComboWeight* ZmxDevSimulateZYNComboWeightInst(ZYNDesignerPropertySource* source, ZYNDialog* parent);
void ZmxDevSimulateZYNComboWeightBuild(ZYNComboWeight* widget, ZYNDesignerPropertySource* source);
}
