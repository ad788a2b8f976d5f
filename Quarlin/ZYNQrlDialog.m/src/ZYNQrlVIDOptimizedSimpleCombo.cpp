/*
 * Delays the filling of a simple combo until the application is idle. Until then labels and
 * selection go into a cache, from which line count and lines are answered; enabling the combo
 * requests the idle callback, and InitializeFromCache hands the cache to the base combo. From then
 * on _filled is set and the calls go straight to the base.
 */
#include "ZYNQrlVIDOptimizedSimpleCombo.h"

#include <new>

#include "ZYNApplication.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlIdleFill.h"
#include "ZYNQrlRegistration.h"
#include "ZYNQrlSimpleComboCacheData.h"

ZYNQRL_IMPLEMENT_CLASS(ZYNQrlVIDOptimizedSimpleCombo, ZYNVidCtlSimpleCombo::MetaObject())
ZYNQRL_IMPLEMENT_CLASS(ZYNQrlSimpleComboCacheData, ZYNBaseUnknown::MetaObject())

ZYNQrlVIDOptimizedSimpleCombo::ZYNQrlVIDOptimizedSimpleCombo() = default;

ZYNQrlVIDOptimizedSimpleCombo::ZYNQrlVIDOptimizedSimpleCombo(ZYNCommand* father, const ZYNString& name,
                                                             unsigned char style)
    : ZYNVidCtlSimpleCombo(father, name, style) {}

ZYNQrlVIDOptimizedSimpleCombo::~ZYNQrlVIDOptimizedSimpleCombo() {
  // A pending idle callback must never reach a destroyed combo.
  ZYNQrlCancelIdleFill(this, _idleRequested);
}

// Made on first use. Callers check for null: when the allocation fails, what they were given is
// dropped.
ZYNQrlSimpleComboCacheData* ZYNQrlVIDOptimizedSimpleCombo::Cache() {
  if (!_cache) _cache.reset(new (std::nothrow) ZYNQrlSimpleComboCacheData());
  return _cache.get();
}

void ZYNQrlVIDOptimizedSimpleCombo::AddItems(const ZYNListValZYNUnicodeString& labels) {
  if (_filled) {
    ZYNVidCtlSimpleCombo::AddItems(labels);
    return;
  }
  if (ZYNQrlSimpleComboCacheData* cache = Cache()) cache->_labels.Append(labels);
}

void ZYNQrlVIDOptimizedSimpleCombo::AddItems(const ZYNListValZYNUnicodeString& labels,
                                             const ZYNListValZYNUnicodeString& second,
                                             const ZYNListValZYNUnicodeString& third) {
  if (_filled) {
    ZYNVidCtlSimpleCombo::AddItems(labels);
    return;
  }
  if (ZYNQrlSimpleComboCacheData* cache = Cache()) {
    cache->_labels.Append(labels);
    cache->_second.Append(second);
    cache->_third.Append(third);
  }
}

// Before the filling the index is only remembered, so it may be set before the labels it refers
// to.
void ZYNQrlVIDOptimizedSimpleCombo::SetSelectedIndex(int index) {
  if (_filled) {
    ZYNVidCtlSimpleCombo::SetSelectedIndex(index);
    return;
  }
  if (ZYNQrlSimpleComboCacheData* cache = Cache()) cache->_selectedIndex = index;
}

int ZYNQrlVIDOptimizedSimpleCombo::GetLineCount() {
  if (!_filled && _cache) return _cache->_labels.Size();
  return ZYNVidCtlSimpleCombo::GetLineCount();
}

// The index counts from 0 but the cached list from 1: index 0 reads _labels[1]. With three labels,
// index 3 gives E_INVALIDARG. A line from the cache leaves the image argument untouched.
HRESULT ZYNQrlVIDOptimizedSimpleCombo::GetLine(int index, ZYNUnicodeString& label, ZYNPixelImage*& image) {
  if (_filled) return ZYNVidCtlSimpleCombo::GetLine(index, label, image);
  if (_cache && index >= 0 && index < _cache->_labels.Size()) {
    label = _cache->_labels[index + 1];
    return S_OK;
  }
  return E_INVALIDARG;
}

// Before the filling this also forgets the remembered selection. _filled is not reset, so a combo
// once filled stays in direct mode.
void ZYNQrlVIDOptimizedSimpleCombo::Clear() {
  if (!_filled) _cache.reset();
  ZYNVidCtlSimpleCombo::Clear();
}

void ZYNQrlVIDOptimizedSimpleCombo::SetEnableFlag(unsigned char flag) {
  ZYNVidWidget::SetEnableFlag(flag);
  if (!_filled && flag) RequestDelayedInit();
}

HRESULT ZYNQrlVIDOptimizedSimpleCombo::RequestDelayedInit() {
  return ZYNQrlRequestIdleFill(this, _idleRequested, &ZYNQrlVIDOptimizedSimpleCombo::OnIdleStaticCB, __FILE__, __LINE__);
}

void ZYNQrlVIDOptimizedSimpleCombo::OnIdleStaticCB(ZYNCommand* subscriber, int, ZYNCommand*) {
  if (auto* combo = ZYNSysDynamicCast<ZYNQrlVIDOptimizedSimpleCombo>(subscriber)) combo->InitializeFromCache();
}

void ZYNQrlVIDOptimizedSimpleCombo::InitializeFromCache() {
  if (!ZYNQrlEndIdleFill(this, _idleRequested, __FILE__, __LINE__)) return;
  // A combo disabled in the meantime keeps its cache and stays unfilled; the next enabling
  // requests the filling again.
  if (!GetEnableState()) return;
  _filled = 1;
  int selected = -1;
  if (_cache) {
    ZYNVidCtlSimpleCombo::AddItems(_cache->_labels);
    selected = _cache->_selectedIndex;
  }
  // The selection follows the labels, since the index needs its line to exist. Without a cache it
  // is -1.
  ZYNVidCtlSimpleCombo::SetSelectedIndex(selected);
  _cache.reset();
}

ZYNString ZYNQrlVIDOptimizedSimpleCombo::GetResourceFilename(int i) {
  return i <= 0 ? ZYNString("ZYNQrlVIDOptimizedSimpleCombo") : ZYNVidCtlSimpleCombo::GetResourceFilename(i - 1);
}
