/*
 * Reads one property over several objects into a single status and value, and writes one value to
 * several objects. The public methods fix the type, the start value or the comparison, and leave
 * the work to templates. Reading finds the interface on each element, calls the getter and lets
 * StatusMerge combine the answers; writing calls the same kind of getter first and the setter only
 * where the value has to change. A getter answers S_OK for a modifiable property and
 * ZYNDrwPropertyReadOnly for a fixed one. Nothing is kept between calls.
 */
#include "ZYNDrwPropertiesServices.h"

#include <cmath>
#include <optional>

#include "ZYNDibTolerances.h"
#include "ZYNQrlAssertion.h"

namespace {
// The first output is the property's value, the second the fallback shown when the objects
// disagree.
template <class T>
using Getter = HRESULT (*)(ZYNBaseUnknown*, T&, T&);
template <class T>
using Setter = HRESULT (*)(ZYNBaseUnknown*, T);

// A code "holds" a status when it has every bit of it: the readers test
// statuses as masks.
bool Holds(HRESULT code, HRESULT status) { return (code & status) == status; }

// The interface `iid` of the object, or false; `itf` then owns the reference
// the query added.
bool QueryInto(ZYNBaseUnknown* object, const IID& iid, ZYNBaseUnknown_var& itf) {
  void* p = nullptr;
  // A success code with a null pointer counts as a missing interface too.
  if (FAILED(object->QueryInterface(iid, &p)) || !p) return false;
  itf.Attach(static_cast<ZYNBaseUnknown*>(p));
  return true;
}

// What an element of the objects read gave.
enum class Element { Skipped, Lacking, Answering };

// Merges the getters' answers over the objects into one status and the value
// to show.
template <class T>
class StatusMerge {
 public:
  void Lacking() { ++_lacking; }

  void Take(HRESULT answer, const T& value, const T& fallback, T& out) {
    // A failing getter is not counted, so the remaining objects alone decide the status.
    if (FAILED(answer)) return;
    if (answer != S_OK && answer != ZYNDrwPropertyReadOnly) {
      ZYNQRL_ASSERT_FALSE();
      return;
    }
    ++_answered;
    std::optional<T>& kept = answer == S_OK ? _modifiableFallback : _readOnlyFallback;
    (answer == S_OK ? _modifiable : _readOnly) += 1;
    // Exact comparison: a NaN differs from everything, itself included.
    if (_answered == 1)
      out = value;
    else if (!(out == value))
      _differ = true;
    // Only the first fallback of each kind is kept; later ones are dropped even if they differ.
    if (!kept) kept = fallback;
  }

  // One modifiable object is enough for a modifiable status, yet values are compared across both
  // kinds. With a modifiable 2, a read-only 5 and a modifiable 2, the 5 sets _differ, so the code
  // is ZYNDrwPropertyDiffer and out gets the first object's fallback. Had the read-only value been
  // 2 as well, the code would be S_OK.
  HRESULT Finish(T& out) const {
    HRESULT code;
    if (_modifiable > 0)
      code = _differ ? ZYNDrwPropertyDiffer : S_OK;
    else if (_readOnly > 0)
      code = _differ ? ZYNDrwPropertyReadOnlyDiffer : ZYNDrwPropertyReadOnly;
    else
      code = _lacking > 0 ? E_NOTIMPL : E_FAIL;
    // Objects that disagree show the fallback of the first object of their
    // kind (read-only when none is modifiable).
    if (Holds(code, ZYNDrwPropertyDiffer))
      out = (Holds(code, ZYNDrwPropertyReadOnly) ? _readOnlyFallback : _modifiableFallback).value_or(out);
    // When no object answered, both fallbacks are empty and out keeps what it held on entry.
    return code;
  }

 private:
  int _answered = 0, _modifiable = 0, _readOnly = 0, _lacking = 0;
  bool _differ = false;
  std::optional<T> _modifiableFallback, _readOnlyFallback;
};

// Reads the property over `count` elements; `element(i, itf)` gives the
// interface of element i (1-based).
template <class T, class ElementAt>
HRESULT ReadStatus(int count, ElementAt element, Getter<T> getter, T& out) {
  StatusMerge<T> merge;
  for (int i = 1; i <= count; ++i) {
    ZYNBaseUnknown_var itf;
    Element found = element(i, itf);
    if (found == Element::Lacking) merge.Lacking();
    if (found != Element::Answering) continue;
    // Fresh for each element, so a getter that sets nothing cannot pass on the previous object's
    // value.
    T value{}, fallback{};
    HRESULT answer = getter(itf.get(), value, fallback);
    itf = nullptr;
    merge.Take(answer, value, fallback, out);
  }
  return merge.Finish(out);
}

template <class T>
HRESULT ReadList(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, Getter<T> getter, T& out,
                 std::optional<T> start) {
  if (!getter) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  // Comes before the empty-list test, so out has a defined value even on that failure. A null
  // getter returns earlier and leaves out alone.
  if (start) out = *start;
  if (objects.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  auto element = [&](int i, ZYNBaseUnknown_var& itf) {
    ZYNBaseUnknown_var object = objects[i];
    if (!object) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      return Element::Skipped;
    }
    return QueryInto(object.get(), iid, itf) ? Element::Answering : Element::Lacking;
  };
  return ReadStatus(objects.Size(), element, getter, out);
}

// The selection's elements are read without taking references: the
// selection keeps them.
template <class T>
HRESULT ReadSelection(ZYNCSO* selection, const IID& iid, Getter<T> getter, T& out) {
  // Unlike ReadList there is no start value: out is the caller's own until an element answers.
  if (!selection || !getter) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (selection->GetSize() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  auto element = [&](int i, ZYNBaseUnknown_var& itf) {
    auto* path = ZYNSysDynamicCast<ZYNPathElement>(selection->GetElement(i));
    if (!path) {
      ZYNQRL_ASSERT_POINTER();
      return Element::Skipped;
    }
    void* p = nullptr;
    if (FAILED(path->Search(iid, &p)) || !p) return Element::Lacking;
    // The element itself is only borrowed, but the interface found by Search carries a reference
    // that itf has to release.
    itf.Attach(static_cast<ZYNBaseUnknown*>(p));
    return Element::Answering;
  };
  return ReadStatus(selection->GetSize(), element, getter, out);
}

// How a write over several objects went; the code of each mix is the one
// the header tells callers.
struct WriteCounts {
  int offering = 0, written = 0, alreadySet = 0, readOnly = 0;

  // The order of the tests matters. Of 3 objects, 1 written and 2 read-only give
  // ZYNDrwPropertyDiffer, as do 2 written and 1 already set. With none written, 2 already set and
  // 1 read-only give ZYNDrwPropertyReadOnly, 3 already set give S_FALSE, and 2 already set plus 1
  // failure fall short of 3 and give E_FAIL.
  HRESULT Result() const {
    if (offering == 0) return E_NOTIMPL;
    if (written == offering) return S_OK;
    if (written > 0) return ZYNDrwPropertyDiffer;
    if (alreadySet + readOnly < offering) return E_FAIL;
    return readOnly > 0 ? ZYNDrwPropertyReadOnly : S_FALSE;
  }
};

template <class T, class Same>
HRESULT Write(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, Getter<T> getter, Setter<T> setter, T value,
              Same same) {
  if (!getter || !setter) {
    ZYNQRL_ASSERT_POINTER();
    return E_UNEXPECTED;
  }
  if (objects.Size() == 0) {
    ZYNQRL_ASSERT_FALSE();
    return E_UNEXPECTED;
  }
  // There is no rollback: objects written before a failing one keep the new value, and the result
  // only tells that the outcome was mixed.
  WriteCounts counts;
  for (int i = 1; i <= objects.Size(); ++i) {
    ZYNBaseUnknown_var object = objects[i];
    if (!object) {
      ZYNQRL_ASSERT_NULL_HANDLER();
      continue;
    }
    ZYNBaseUnknown_var itf;
    if (!QueryInto(object.get(), iid, itf)) continue;
    // Counted before the getter is asked, so an object whose getter or setter fails leaves a gap
    // between the totals, which Result reads as a failure.
    ++counts.offering;
    T current{}, fallback{};
    HRESULT answer = getter(itf.get(), current, fallback);
    if (answer == ZYNDrwPropertyReadOnly)
      ++counts.readOnly;
    else if (answer != S_OK)
      continue;
    else if (same(current, value))
      ++counts.alreadySet;
    else if (SUCCEEDED(setter(itf.get(), value)))
      ++counts.written;
    else
      ZYNQRL_ASSERT_FALSE();
  }
  return counts.Result();
}

template <class T>
HRESULT WriteExact(ZYNListValZYNBaseUnknown_var& objects, const IID& iid, Getter<T> getter, Setter<T> setter, T value) {
  return Write(objects, iid, getter, setter, value, [](const T& a, const T& b) { return a == b; });
}
}  // namespace

HRESULT ZYNDrwPropertiesServices::GetPropertyStatusAsBoolean(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                             BooleanGetter getter, unsigned char& out) {
  return ReadList<unsigned char>(objects, iid, getter, out, 0);
}

HRESULT ZYNDrwPropertiesServices::GetPropertyStatusAsInteger(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                             IntegerGetter getter, int& out) {
  // With no answering object out is the start value 1, so the status has to be checked before the
  // number is used.
  return ReadList<int>(objects, iid, getter, out, 1);
}

HRESULT ZYNDrwPropertiesServices::GetPropertyStatusAsUnsignedInt(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                                 UnsignedIntGetter getter, unsigned int& out) {
  return ReadList<unsigned int>(objects, iid, getter, out, 1u);
}

HRESULT ZYNDrwPropertiesServices::GetPropertyStatusAsDouble(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                            DoubleGetter getter, double& out) {
  return ReadList<double>(objects, iid, getter, out, 0.1);
}

HRESULT ZYNDrwPropertiesServices::GetPropertyStatusAsString(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                            StringGetter getter, ZYNUnicodeString& out) {
  // Strings have no start value: the caller's text stays if no object answers.
  return ReadList<ZYNUnicodeString>(objects, iid, getter, out, std::nullopt);
}

HRESULT ZYNDrwPropertiesServices::GetPropertyStatusAsInt(ZYNCSO* selection, const IID& iid, IntegerGetter getter,
                                                         int& out) {
  return ReadSelection<int>(selection, iid, getter, out);
}

HRESULT ZYNDrwPropertiesServices::GetPropertyStatusAsString(ZYNCSO* selection, const IID& iid, StringGetter getter,
                                                            ZYNUnicodeString& out) {
  return ReadSelection<ZYNUnicodeString>(selection, iid, getter, out);
}

HRESULT ZYNDrwPropertiesServices::SetBooleanProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                     BooleanGetter getter, BooleanSetter setter, unsigned char value) {
  return WriteExact<unsigned char>(objects, iid, getter, setter, value);
}

HRESULT ZYNDrwPropertiesServices::SetIntegerProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                     IntegerGetter getter, IntegerSetter setter, int value) {
  return WriteExact<int>(objects, iid, getter, setter, value);
}

HRESULT ZYNDrwPropertiesServices::SetUnsignedIntProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                         UnsignedIntGetter getter, UnsignedIntSetter setter,
                                                         unsigned int value) {
  return WriteExact<unsigned int>(objects, iid, getter, setter, value);
}

HRESULT ZYNDrwPropertiesServices::SetDoubleProperty(ZYNListValZYNBaseUnknown_var& objects, const IID& iid,
                                                    DoubleGetter getter, DoubleSetter setter, double value) {
  // Lengths closer than the model's length tolerance are the same length.
  const double tolerance = ZYNDibTolerances().GetTolerance(DibLengthTolerance);
  // A difference equal to the tolerance still counts as already set, so such a small change is not
  // written, and the answer is S_FALSE if all the objects are that close. A NaN is never within
  // tolerance and so goes to the setter.
  return Write<double>(objects, iid, getter, setter, value,
                       [tolerance](double current, double wanted) { return std::fabs(current - wanted) <= tolerance; });
}
