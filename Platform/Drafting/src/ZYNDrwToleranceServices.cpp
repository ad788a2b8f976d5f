/*
 * Converts tolerances by looking up deviations that were defined beforehand, and logs each
 * request. DefineDeviations fills the table, ConvertTolerance reads it, and a simulation reset
 * clears both table and log.
 */
#include "ZYNDrwToleranceServices.h"

#include <map>
#include <utility>

#include "SimDimensionFormats.h"
#include "SimReset.h"

namespace {
struct ToleranceState {
  std::map<std::pair<std::wstring, std::wstring>, sim::dims::Deviations> deviations;
  std::vector<sim::dims::ToleranceConversion> conversions;
};
ToleranceState& State() {
  static auto* state = new ToleranceState();
  return *state;
}
const bool g_reset = sim::RegisterReset([] { State() = ToleranceState(); });

// Takes all four characters by count, so the field needs no terminating null.
std::wstring Field(const wchar_t (&field)[4]) { return std::wstring(field, 4); }

// The text of a field without its padding.
std::wstring Trimmed(const std::wstring& field) {
  std::size_t end = field.find_last_not_of(L' ');
  return end == std::wstring::npos ? std::wstring() : field.substr(0, end + 1);
}
}  // namespace

HRESULT ZYNDrwToleranceServices::ConvertTolerance(double value, const wchar_t (&alpha)[4], const wchar_t (&standard)[4],
                                                  double& upper, double& lower) {
  ToleranceState& s = State();
  // Logged before the lookup, with padding kept, so requests that find no deviations appear as
  // well.
  s.conversions.push_back({value, Field(alpha), Field(standard)});
  // Padding is dropped for the key: a field of "H7" and two spaces finds the entry "H7".
  auto found = s.deviations.find({Trimmed(Field(alpha)), Trimmed(Field(standard))});
  if (found == s.deviations.end()) return E_FAIL;
  upper = found->second.upper;
  lower = found->second.lower;
  return S_OK;
}

namespace sim::dims {
// The names are stored as given, so they must come without trailing spaces to be found. Defining a
// pair again replaces its deviations.
void DefineDeviations(const std::wstring& alpha, const std::wstring& standard, Deviations deviations) {
  State().deviations[{alpha, standard}] = deviations;
}
const std::vector<ToleranceConversion>& ToleranceConversions() { return State().conversions; }
}  // namespace sim::dims
