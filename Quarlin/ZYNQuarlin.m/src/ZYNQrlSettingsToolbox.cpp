/*
 * Maps settings locations to repositories and reads typed values from them. The generic readers
 * pass straight to ReadTyped, which leaves the caller's value alone if the read fails. The named
 * readers go through ReadNamed, which first stores a default from a table, then picks location and
 * key, and ends in ReadTyped as well. A location can also be found from an object or a path, with
 * drafting as the fallback. The script path readers build on the same calls and fall back to the
 * installation directories.
 */
#include "ZYNQrlSettingsToolbox.h"

#include "ZYN2DbSettingsToolbox.h"
#include "ZYNDrwConcatenationPath.h"
#include "ZYNIDbcSettingContext.h"
#include "ZYNQrlAssertion.h"
#include "ZYNQrlPathSearch.h"
#include "ZYNSysOfficialVariable.h"
#include "ZYNSysPath.h"

#define ZYNQRL_ASSERT_INVALID_CASE() ZYNQRL_ASSERT("", "Invalid case!")

namespace {

// Two locations share "DraftingOptions", so going from name to location is not the reverse of
// going from location to name: ZYNDbcSettingsDraftingPLM gives "DraftingOptions", and that name
// gives ZYNDbcSettingsDrafting.
struct Repository {
  ZYNDbcSettingsLocation location;
  const char* name;
};
// Searched in this order: a repository name gives the first location that has it.
constexpr Repository kRepositories[] = {
    {ZYNDbcSettingsDrafting, "DraftingOptions"},
    {ZYNDbcSettings2DLayout, "ZYN2DLToolsOptions"},
    {ZYNDbcSettings3DAnnotation, "ZYNTPSEditor"},
    {ZYNDbcSettingsDraftingPLM, "DraftingOptions"},
};

// Which location a named setting reads for the caller's location.
enum class Reads {
  DraftingOnly,      // location 0 only; any other is refused
  LayoutAsDrafting,  // 2D layouts read the drafting repository
  OwnLocation,
};

// The reader macro at the end pastes these names into both the method name and the enumerator, so
// an entry must be spelled exactly like its Read method and needs a row in the table below.
enum class Named {
  Dim3DAssocMode,
  DimDetectChamfer,
  DimForce2D,
  DimMoveSubPart,
  DimSketcherMode,
  DimSnapBetSymbols,
  DimSnapOnGrid,
  HandleRefSize,
  HandleTransparency,
  HandleZoom,
  LineUpAutoFunnel,
  LineUpCumulValue,
  LineUpStackValue,
  LineUpBaseOffsetAngle,
  LineUpBaseOffsetLength,
  LineUpOffsetAngle,
  LineUpOffsetLength,
};

// One double holds the default for integer and real settings alike; ReadNamed casts it to the
// reader's type, so an integer setting needs a whole number here.
struct NamedSetting {
  Named id;
  double byDefault;
  const char* key;
  const char* key3DAnnotation;  // the key when the location read is 3D annotation, if it differs
  Reads reads;
};
// Rows are found by id, not by position, so their order is free. Of two rows with one id the first
// would win.
constexpr NamedSetting kNamedSettings[] = {
    {Named::Dim3DAssocMode, 1, "DimForce2D", nullptr, Reads::DraftingOnly},
    {Named::DimDetectChamfer, 1, "DimDetectChamfer", nullptr, Reads::LayoutAsDrafting},
    {Named::DimForce2D, 1, "DimForce2D", nullptr, Reads::LayoutAsDrafting},
    {Named::DimMoveSubPart, 1, "DimMoveSubPart", nullptr, Reads::LayoutAsDrafting},
    {Named::DimSketcherMode, 1, "DimSketch", nullptr, Reads::LayoutAsDrafting},
    {Named::DimSnapBetSymbols, 1, "DimActivateSnapBetSymbolsSetting", nullptr, Reads::LayoutAsDrafting},
    {Named::DimSnapOnGrid, 1, "SnapToPaperGridSetting", nullptr, Reads::OwnLocation},
    {Named::HandleRefSize, 2.0, "ManipRefSize", nullptr, Reads::OwnLocation},
    {Named::HandleTransparency, 20, "ManipTransparencySetting", nullptr, Reads::OwnLocation},
    {Named::HandleZoom, 1, "ManipZoom", nullptr, Reads::OwnLocation},
    {Named::LineUpAutoFunnel, 1, "DrwLineUpAutoFunnel", nullptr, Reads::LayoutAsDrafting},
    {Named::LineUpCumulValue, 1, "DrwLineUpCumulVal", nullptr, Reads::LayoutAsDrafting},
    {Named::LineUpStackValue, 0, "DrwLineUpStackVal", nullptr, Reads::LayoutAsDrafting},
    {Named::LineUpBaseOffsetAngle, 0.0, "LineUpBaseOffsetAngle", "TPSDimLineUpOffsetToRefAngle",
     Reads::LayoutAsDrafting},
    {Named::LineUpBaseOffsetLength, 0.0, "LineUpBaseOffsetLength", "TPSDimLineUpOffsetToRefLength",
     Reads::LayoutAsDrafting},
    {Named::LineUpOffsetAngle, 15.0, "LineUpOffsetAngle", "TPSDimLineUpOffsetBetDimAngle", Reads::LayoutAsDrafting},
    {Named::LineUpOffsetLength, 10.0, "LineUpOffsetLength", "TPSDimLineUpOffsetBetDimLength", Reads::LayoutAsDrafting},
};

// Reads into a copy so that the caller's value changes only on a complete read.
template <class T>
void ReadTyped(ZYNDbcSettingsLocation location, const ZYNString& key, T& value) {
  // The location must already be the one to read: redirecting 2D layouts to drafting is done by
  // ReadNamed, not here.
  ZYNSysSettingRepository* repository = ZYNQrlSettingsToolbox::GetRepository(location);
  if (!repository) {
    ZYNQRL_ASSERT_POINTER();
    return;
  }
  T read = value;
  // Only a result of exactly 1, the number of values asked for, counts as a complete read.
  if (repository->ReadAttr(key.c_str(), &read, 1) != 1) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  value = read;
}

template <class T>
void ReadNamed(Named id, ZYNDbcSettingsLocation location, T& value) {
  // For LineUpOffsetAngle the value first becomes 15. A 3D annotation location then reads
  // "TPSDimLineUpOffsetBetDimAngle" from its own repository, while a 2D layout reads
  // "LineUpOffsetAngle" from the drafting one. An id without a row would leave the value
  // untouched.
  for (const NamedSetting& setting : kNamedSettings) {
    if (setting.id != id) continue;
    // The default goes in before anything can fail, so a refused location, an absent repository or
    // an unread key all leave the default and not the caller's old value.
    value = static_cast<T>(setting.byDefault);
    if (setting.reads == Reads::DraftingOnly && location != ZYNDbcSettingsDrafting) {
      ZYNQRL_ASSERT_FALSE();
      return;
    }
    ZYNDbcSettingsLocation read = location;
    if (setting.reads == Reads::LayoutAsDrafting && location == ZYNDbcSettings2DLayout) read = ZYNDbcSettingsDrafting;
    // The key follows the location actually read, after any redirection, and not the one the
    // caller passed.
    const char* key =
        read == ZYNDbcSettings3DAnnotation && setting.key3DAnnotation ? setting.key3DAnnotation : setting.key;
    ReadTyped(read, key, value);
    return;
  }
}

}  // namespace

ZYNString ZYNQrlSettingsToolbox::GetRepositoryName(ZYNDbcSettingsLocation location) {
  for (const Repository& repository : kRepositories)
    if (repository.location == location) return repository.name;
  // An unlisted location is reported, but the caller still gets a usable name, that of the
  // drafting repository.
  ZYNQRL_ASSERT_INVALID_CASE();
  return kRepositories[0].name;
}

ZYNSysSettingRepository* ZYNQrlSettingsToolbox::GetRepository(ZYNDbcSettingsLocation location) {
  ZYNString name = GetRepositoryName(location);
  if (name.IsNull()) {
    ZYNQRL_ASSERT_FALSE();
    return nullptr;
  }
  return ZYNSysSettingRepository::GetRepository(name.c_str(), 0);
}

// Goes by the repository name found for the object; a name not in the table is reported and
// treated as drafting.
ZYNDbcSettingsLocation ZYNQrlSettingsToolbox::GetSettingsLocation(ZYNBaseUnknown* object) {
  ZYNString name = ZYN2DbSettingsToolbox::GetRepositoryName(object);
  for (const Repository& repository : kRepositories)
    if (name == repository.name) return repository.location;
  ZYNQRL_ASSERT_INVALID_CASE();
  return ZYNDbcSettingsDrafting;
}

ZYNDbcSettingsLocation ZYNQrlSettingsToolbox::GetSettingsLocation(ZYNPathElement* path) {
  if (!path) {
    ZYNQRL_ASSERT_POINTER();
    return ZYNDbcSettingsDrafting;
  }
  // A setting context found on the path takes precedence over the leaf's repository name. Without
  // one the leaf decides, and an empty path passes a null object on.
  if (ZYNIDbcSettingContext_var context = ZYNQrlSearchPath<ZYNIDbcSettingContext>(*path))
    return context->GetSettingsLocation();
  int size = path->GetSize();
  return GetSettingsLocation(size > 0 ? (*path)[size - 1] : nullptr);
}

// This reader and the two below have no default: initialize the value before the call, since a
// failed read leaves it as it was.
void ZYNQrlSettingsToolbox::ReadIntSetting(ZYNDbcSettingsLocation location, const ZYNString& key, int& value) {
  ReadTyped(location, key, value);
}
void ZYNQrlSettingsToolbox::ReadDoubleSetting(ZYNDbcSettingsLocation location, const ZYNString& key, double& value) {
  ReadTyped(location, key, value);
}
void ZYNQrlSettingsToolbox::ReadZYNUnicodeStringSetting(ZYNDbcSettingsLocation location, const ZYNString& key,
                                                        ZYNUnicodeString& value) {
  ReadTyped(location, key, value);
}

// The named readers: entry points over the table.
#define ZYNQRL_NAMED_READER(Name, Type)                                                  \
  void ZYNQrlSettingsToolbox::Read##Name(ZYNDbcSettingsLocation location, Type& value) { \
    ReadNamed(Named::Name, location, value);                                             \
  }
// The type given here must be the one in the method's declaration; it also selects the ReadAttr
// call and the type the default is cast to.
ZYNQRL_NAMED_READER(Dim3DAssocMode, int)
ZYNQRL_NAMED_READER(DimDetectChamfer, int)
ZYNQRL_NAMED_READER(DimForce2D, int)
ZYNQRL_NAMED_READER(DimMoveSubPart, int)
ZYNQRL_NAMED_READER(DimSketcherMode, int)
ZYNQRL_NAMED_READER(DimSnapBetSymbols, int)
ZYNQRL_NAMED_READER(DimSnapOnGrid, int)
ZYNQRL_NAMED_READER(HandleRefSize, double)
ZYNQRL_NAMED_READER(HandleTransparency, int)
ZYNQRL_NAMED_READER(HandleZoom, int)
ZYNQRL_NAMED_READER(LineUpAutoFunnel, int)
ZYNQRL_NAMED_READER(LineUpCumulValue, int)
ZYNQRL_NAMED_READER(LineUpStackValue, int)
ZYNQRL_NAMED_READER(LineUpBaseOffsetAngle, double)
ZYNQRL_NAMED_READER(LineUpBaseOffsetLength, double)
ZYNQRL_NAMED_READER(LineUpOffsetAngle, double)
ZYNQRL_NAMED_READER(LineUpOffsetLength, double)
#undef ZYNQRL_NAMED_READER

void ZYNQrlSettingsToolbox::ReadFrameAndTitleBlockPath(ZYNDbcSettingsLocation location, ZYNUnicodeString& out) {
  // Only drafting and 2D layouts keep frame and title-block scripts.
  if (location != ZYNDbcSettingsDrafting && location != ZYNDbcSettings2DLayout) {
    // A refused location leaves the output unchanged.
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // Pass an empty string: a failed read leaves the output as it came in, and the search of the
  // installation runs only if it is empty at this point.
  ReadZYNUnicodeStringSetting(location, "DrwFrameAndTitleBlockPath", out);
  if (out.IsNull()) ReadVBScriptPath("FrameTitleBlock", out);
}

// Collects the existing "VBScript" subdirectories of the given name from the directories in
// ZYNInstallPath, as one concatenated path. The output is written only at the end, so a path that
// cannot be built leaves it unchanged.
void ZYNQrlSettingsToolbox::ReadVBScriptPath(const ZYNUnicodeString& name, ZYNUnicodeString& out) {
  ZYNDrwConcatenationPath installation(ZYNGetOfficialVariable("ZYNInstallPath"));
  ZYNUnicodeString scripts("VBScript");
  if (ZYNMakePath(scripts, name) < 0) {
    ZYNQRL_ASSERT_FALSE();
    return;
  }
  // The subdirectory has to be appended before the invalid entries are removed; the other way
  // round the check would cover the installation directories and not the script directories in
  // them.
  installation.AppendToPaths(scripts);
  installation.RemoveInvalidDirectories();
  out = installation.GetConcatenationPath();
}
