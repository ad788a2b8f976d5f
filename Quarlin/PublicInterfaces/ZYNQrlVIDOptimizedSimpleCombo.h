// A text combo that keeps the labels and the selected index given to it
// until it is filled, at the first idle time after it has been enabled
// through this class's SetEnableFlag.
#pragma once

#include <memory>

#include "ZYNLists.h"
#include "ZYNPixelImage.h"
#include "ZYNVidCtlSimpleCombo.h"

class ZYNQrlSimpleComboCacheData;

class ZYNQrlVIDOptimizedSimpleCombo : public ZYNVidCtlSimpleCombo {
  ZYN_DECLARE_CLASS(ZYNQrlVIDOptimizedSimpleCombo)
 public:
  ZYNQrlVIDOptimizedSimpleCombo();
  ZYNQrlVIDOptimizedSimpleCombo(ZYNCommand* father, const ZYNString& name, unsigned char style);

  void AddItems(const ZYNListValZYNUnicodeString& labels);
  // The two further lists are kept in the cache and never shown.
  void AddItems(const ZYNListValZYNUnicodeString& labels, const ZYNListValZYNUnicodeString& second,
                const ZYNListValZYNUnicodeString& third);
  void SetSelectedIndex(int index);
  int GetLineCount() override;
  HRESULT GetLine(int index, ZYNUnicodeString& label, ZYNPixelImage*& image);
  // Hides the widget's own: only this one asks for the fill.
  void SetEnableFlag(unsigned char flag);
  void Clear() override;
  unsigned char ShouldEventsBeHandled() const { return _cache ? 0 : 1; }
  ZYNString GetResourceFilename(int i) override;

 protected:
  ~ZYNQrlVIDOptimizedSimpleCombo() override;

 private:
  struct Releaser {
    void operator()(ZYNBaseUnknown* p) const { p->Release(); }
  };
  HRESULT RequestDelayedInit();
  static void OnIdleStaticCB(ZYNCommand* subscriber, int kind, ZYNCommand* other);
  void InitializeFromCache();
  ZYNQrlSimpleComboCacheData* Cache();

  unsigned char _filled = 0;
  unsigned char _idleRequested = 0;
  std::unique_ptr<ZYNQrlSimpleComboCacheData, Releaser> _cache;
};
