// Names of sheets, views and 2D-layout filters kept unique among their peers.
#pragma once

#include "ZYNLists.h"
#include "ZYNPathElement.h"
#include "ZYNRawCollPV.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNQrlNamingToolbox {
 public:
  // Gives a new view the first ident letter that no peer uses.
  static HRESULT InitializeViewName(ZYNPathElement* path);
  // Makes the view's name unique by moving its ident or indexing its suffix;
  // S_FALSE (after an information box) when the name was changed.
  static HRESULT CorrectViewName(ZYNPathElement* path);
  // Turns `name` into the first free "base.n"; S_FALSE when it was changed.
  static HRESULT RetrieveCorrectedName(const ZYNPathElement* path, ZYNUnicodeString& name);
  // Renames the objects (ZYNBaseUnknown pointers) to the stripped name, with
  // a box for each refusal; E_FAIL when the infrastructure stops it.
  static HRESULT FeatRename(ZYNRawCollPV& objects, ZYNUnicodeString& name);

 private:
  friend class ZYNQrlNameCorrector;
  static HRESULT GetListOfComponentToCompareWith(ZYNPathElement* path, unsigned char checkSetting,
                                                 ZYNListValZYNBaseUnknown_var& siblings);
  static HRESULT GetCodeAndCaseSensitivityFromContext(ZYNPathElement* path, unsigned char& code,
                                                      unsigned char& caseSensitive);
  static ZYNUnicodeString GetNameWithoutIndex(const ZYNUnicodeString& name);
  static unsigned char Search(ZYNListValZYNBaseUnknown_var& siblings, ZYNUnicodeString& name, unsigned char code,
                              unsigned char caseSensitive);
  static unsigned char Match(const ZYNUnicodeString& siblingName, const ZYNUnicodeString& candidate,
                             unsigned char caseSensitive, unsigned char code);
  static void DisplayNotify(const ZYNString& key, ZYNUnicodeString parameter);
  static HRESULT DisplayWarning();
};
