// The fake value of a stand-in dimension: what each read answers and what
// each write stored.
#pragma once

#include "SimGuard.h"

#include "SimObject.h"
#include "ZYNIAnnDimensionValueEditor.h"

namespace sim::dims {

// Every read gives its datum with its answer (a failure, S_OK or
// 0x00040201); writes store the datum, are counted and give `setAnswer`.
class ValueEditorFacet : public ZYNIAnnDimensionValueEditor {
 public:
  HRESULT GetFakeMode(int& out) override { return Read(mode, modeAnswer, out); }
  HRESULT SetFakeMode(int in) override { return Write(mode, in); }
  HRESULT GetFakeValueMain(double& out) override { return Read(valueMain, valueMainAnswer, out); }
  HRESULT GetFakeValueDual(double& out) override { return Read(valueDual, valueDualAnswer, out); }
  HRESULT SetFakeValueMain(double in) override { return Write(valueMain, in); }
  HRESULT SetFakeValueDual(double in) override { return Write(valueDual, in); }
  HRESULT GetFakeTextMain(ZYNUnicodeString& out) override { return Read(textMain, textMainAnswer, out); }
  HRESULT GetFakeTextDual(ZYNUnicodeString& out) override { return Read(textDual, textDualAnswer, out); }
  HRESULT SetFakeTextMain(const ZYNUnicodeString& in) override { return Write(textMain, in); }
  HRESULT SetFakeTextDual(const ZYNUnicodeString& in) override { return Write(textDual, in); }

  int mode = 0;
  double valueMain = 0, valueDual = 0;
  ZYNUnicodeString textMain, textDual;
  HRESULT modeAnswer = S_OK, valueMainAnswer = S_OK, valueDualAnswer = S_OK;
  HRESULT textMainAnswer = S_OK, textDualAnswer = S_OK;
  HRESULT setAnswer = S_OK;
  int writes = 0;

 private:
  // A failing read leaves its out-parameter as it was.
  template <class T>
  static HRESULT Read(const T& datum, HRESULT answer, T& out) {
    if (SUCCEEDED(answer)) out = datum;
    return answer;
  }
  template <class T>
  HRESULT Write(T& datum, const T& in) {
    ++writes;
    if (SUCCEEDED(setAnswer)) datum = in;
    return setAnswer;
  }
};

}  // namespace sim::dims
