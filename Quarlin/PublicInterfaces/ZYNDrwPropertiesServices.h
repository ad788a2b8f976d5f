// Multi-selection status of a property: the value to show for many selected
// objects and whether they agree, and writing one value into all of them.
#pragma once

#include "ZYNLists.h"
#include "ZYNPathElement.h"
#include "ZYNUnicodeString.h"

// Statuses of a property read over several objects (per object, a getter
// answers 0 or ZYNDrwPropertyReadOnly).
constexpr HRESULT ZYNDrwPropertyReadOnly = 0x00040201;  // valid, not modifiable
constexpr HRESULT ZYNDrwPropertyDiffer = 0x00040202;    // the objects disagree
// The objects disagree and none is modifiable: both bits.
constexpr HRESULT ZYNDrwPropertyReadOnlyDiffer = ZYNDrwPropertyReadOnly | ZYNDrwPropertyDiffer;

class ZYNDrwPropertiesServices {
 public:
  // A getter reads the property through the interface it is given (the one
  // the caller names, released by the services after the call): the value and
  // the fallback a panel shows when the objects disagree. It answers 0,
  // ZYNDrwPropertyReadOnly or a failure.
  using BooleanGetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned char& value, unsigned char& fallback);
  using IntegerGetter = HRESULT (*)(ZYNBaseUnknown* itf, int& value, int& fallback);
  using UnsignedIntGetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned int& value, unsigned int& fallback);
  using DoubleGetter = HRESULT (*)(ZYNBaseUnknown* itf, double& value, double& fallback);
  using StringGetter = HRESULT (*)(ZYNBaseUnknown* itf, ZYNUnicodeString& value, ZYNUnicodeString& fallback);
  // A setter writes the property; a negative answer is a failure.
  using BooleanSetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned char value);
  using IntegerSetter = HRESULT (*)(ZYNBaseUnknown* itf, int value);
  using UnsignedIntSetter = HRESULT (*)(ZYNBaseUnknown* itf, unsigned int value);
  using DoubleSetter = HRESULT (*)(ZYNBaseUnknown* itf, double value);

  // The status of the property over the objects of the list that answer
  // `iid`: 0 (they agree, one at least is modifiable), ZYNDrwPropertyReadOnly
  // (they agree, none is modifiable), ZYNDrwPropertyDiffer,
  // ZYNDrwPropertyReadOnlyDiffer, E_NOTIMPL (none answered, one lacks the
  // interface), E_FAIL (none answered, none lacks it) or E_UNEXPECTED (no
  // getter, empty list). `out` gets the common value, the fallback when they
  // disagree, or keeps the starting value (0, 1, 1, 0.1) when none answered.
  static HRESULT GetPropertyStatusAsBoolean(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, BooleanGetter getter,
                                            unsigned char& out);
  static HRESULT GetPropertyStatusAsInteger(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, IntegerGetter getter,
                                            int& out);
  static HRESULT GetPropertyStatusAsUnsignedInt(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                UnsignedIntGetter getter, unsigned int& out);
  static HRESULT GetPropertyStatusAsDouble(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, DoubleGetter getter,
                                           double& out);
  static HRESULT GetPropertyStatusAsString(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, StringGetter getter,
                                           ZYNUnicodeString& out);
  // The same over the paths of a selection, the interface searched along each
  // path; `out` is written only when an object answered.
  static HRESULT GetPropertyStatusAsInt(ZYNCSO* selection, const IID& iid, IntegerGetter getter, int& out);
  static HRESULT GetPropertyStatusAsString(ZYNCSO* selection, const IID& iid, StringGetter getter,
                                           ZYNUnicodeString& out);

  // Writes the value into every object that answers `iid`, is modifiable and
  // does not hold it yet (doubles within the length tolerance count as held).
  // E_UNEXPECTED without getter or setter or with an empty list; otherwise,
  // counting the objects that answer `iid`:
  //   E_NOTIMPL              none answers it;
  //   S_OK                   every one was written;
  //   ZYNDrwPropertyDiffer   some were written, not all;
  //   E_FAIL                 none was written and one at least failed (its
  //                          getter answered neither 0 nor read-only, or its
  //                          setter failed);
  //   ZYNDrwPropertyReadOnly none was written, none failed, one at least is
  //                          read-only (the others already held the value);
  //   S_FALSE                every one already held the value.
  static HRESULT SetBooleanProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, BooleanGetter getter,
                                    BooleanSetter setter, unsigned char value);
  static HRESULT SetIntegerProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, IntegerGetter getter,
                                    IntegerSetter setter, int value);
  static HRESULT SetUnsignedIntProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, UnsignedIntGetter getter,
                                        UnsignedIntSetter setter, unsigned int value);
  static HRESULT SetDoubleProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, DoubleGetter getter,
                                   DoubleSetter setter, double value);
};
