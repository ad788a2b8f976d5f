// Style bits, line flags and check states shared by the toolkit's controls.
#pragma once

#include "ZYNDialog.h"

// An editor, spinner or combo that holds numbers (a magnitude with its unit)
// rather than free text.
constexpr ZYNDlgStyle ZYNDlgMKSStyle = 0x20000;

// SetLine flag: insert a new line before the position instead of replacing
// the line there.
constexpr int ZYNDlgInsertLine = 0x40;

// States of a check button.
constexpr unsigned long ZYNDlgCheck = 0x40000;
constexpr unsigned long ZYNDlgUncheck = 0x80000;
