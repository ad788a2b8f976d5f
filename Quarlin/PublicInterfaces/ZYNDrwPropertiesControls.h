// Putting a multi-selection property status onto dialog controls, the combo
// field helpers and the line-thickness mapping of the thickness combo.
#pragma once

#include "ZYNComboColor.h"
#include "ZYNComboDashed.h"
#include "ZYNComboWeight.h"
#include "ZYNDlgCheckButton.h"
#include "ZYNDlgCombo.h"
#include "ZYNDlgEditor.h"
#include "ZYNDlgSpinner.h"

// Every applier shows the status on the control: 0 defined (the value
// written), ZYNDrwPropertyReadOnly disabled (the value written),
// ZYNDrwPropertyDiffer mixed (a combo loses its selection), a failure
// disabled; any other status leaves the control as it was, and so does a null
// control. A trailing int goes unchanged to the control's setter.
void ValueEditor(ZYNDlgEditor* editor, HRESULT status, const ZYNUnicodeString& text, int notify);
// The MKS forms act only on controls of the MKS style.
void ValueMKSEditor(ZYNDlgEditor* editor, HRESULT status, double value, int notify);
void ValueMKSSpinner(ZYNDlgSpinner* spinner, HRESULT status, double value, int notify);
// The text forms act only on combos without the MKS style, the number forms
// only on combos with it; the index form on any.
void ValueField(ZYNDlgCombo* combo, HRESULT status, const ZYNUnicodeString& text);
void ValueField(ZYNDlgCombo* combo, HRESULT status, double value);
void ValueSelect(ZYNDlgCombo* combo, HRESULT status, const ZYNUnicodeString& text, int notify);
void ValueSelect(ZYNDlgCombo* combo, HRESULT status, int index, int notify);
void ValueSelect(ZYNDlgCombo* combo, HRESULT status, double value, int notify);
// The widgets take the defined state themselves and the disabled and mixed
// states on their inner combo, whose selection they keep. The fourth
// component of the colour is not used.
void ValueSelectColor(ZYNComboColor* combo, HRESULT status, unsigned int red, unsigned int green, unsigned int blue,
                      unsigned int);
void ValueSelectDashed(ZYNComboDashed* combo, HRESULT status, unsigned int value);
void ValueSelectWeight(ZYNComboWeight* combo, HRESULT status, unsigned int value);
// Only `on` == 1 checks the button.
void ValueState(ZYNDlgCheckButton* button, HRESULT status, unsigned char on, int notify);
void ValueState(ZYNDlgCheckButton* button, HRESULT status, unsigned long state, int notify);

// The number of the selected line, or with no selection the number in the
// field; 0.0 for a null combo.
double GetComboField(ZYNDlgCombo* combo);
// The text of the selected line, or with no selection the field's text;
// empty for a null combo.
void GetComboField(ZYNDlgCombo* combo, ZYNUnicodeString& text);
// Selects the line holding the value (numbers closer than the length tolerance),
// or inserts it in ascending order and selects it. 1 when a line was
// inserted, else 0. A null combo is a caller's error: the process stops.
int SetField(ZYNDlgCombo* combo, double value);
// The same with a text (identical lines); an empty text changes nothing.
int SetField(ZYNDlgCombo* combo, ZYNUnicodeString text);

// The thickness in millimetres of the selected line; 0.0 for a null combo.
double GetThicknessMM(ZYNComboWeight* combo);
// Selects the thinnest line at least as thick as `thickness` millimetres.
// The thickness is a whole number, so only the lines 0 (0 mm and less), 3
// (1 mm) and 6 (2 mm and more) can be reached this way.
void SetThicknessMM(ZYNComboWeight* combo, const int& thickness);
