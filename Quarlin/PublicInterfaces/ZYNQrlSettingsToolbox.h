// Settings of the drafting commands: the repository of each settings location,
// the location of an object or a picked path, and typed readers that keep the
// caller's default when a setting cannot be read. It never writes a setting.
#pragma once

#include "ZYNBaseUnknown.h"
#include "ZYNDbcSettingsLocation.h"
#include "ZYNPathElement.h"
#include "ZYNSettingRepository.h"
#include "ZYNString.h"
#include "ZYNUnicodeString.h"

class ZYNQrlSettingsToolbox {
 public:
  // "DraftingOptions", "ZYN2DLToolsOptions" or "ZYNTPSEditor"; an invalid
  // location reports "Invalid case!" and gives "DraftingOptions".
  static ZYNString GetRepositoryName(ZYNDbcSettingsLocation location);
  // The platform's repository of the location (owned by the platform), or null.
  static ZYNSysSettingRepository* GetRepository(ZYNDbcSettingsLocation location);

  // The location of the object's own repository.
  static ZYNDbcSettingsLocation GetSettingsLocation(ZYNBaseUnknown* object);
  // The location that a settings context on the path gives, else that of the leaf.
  static ZYNDbcSettingsLocation GetSettingsLocation(ZYNPathElement* path);

  // Read the attribute into `value`, which keeps what the caller put in it
  // when the attribute is missing or of another type.
  static void ReadIntSetting(ZYNDbcSettingsLocation location, const ZYNString& key, int& value);
  static void ReadDoubleSetting(ZYNDbcSettingsLocation location, const ZYNString& key, double& value);
  static void ReadZYNUnicodeStringSetting(ZYNDbcSettingsLocation location, const ZYNString& key,
                                          ZYNUnicodeString& value);

  // Named settings: each stores its default in `value`, then reads.
  static void ReadDim3DAssocMode(ZYNDbcSettingsLocation location, int& value);
  static void ReadDimDetectChamfer(ZYNDbcSettingsLocation location, int& value);
  static void ReadDimForce2D(ZYNDbcSettingsLocation location, int& value);
  static void ReadDimMoveSubPart(ZYNDbcSettingsLocation location, int& value);
  static void ReadDimSketcherMode(ZYNDbcSettingsLocation location, int& value);
  static void ReadDimSnapBetSymbols(ZYNDbcSettingsLocation location, int& value);
  static void ReadDimSnapOnGrid(ZYNDbcSettingsLocation location, int& value);
  static void ReadHandleRefSize(ZYNDbcSettingsLocation location, double& value);
  static void ReadHandleTransparency(ZYNDbcSettingsLocation location, int& value);
  static void ReadHandleZoom(ZYNDbcSettingsLocation location, int& value);
  static void ReadLineUpAutoFunnel(ZYNDbcSettingsLocation location, int& value);
  static void ReadLineUpCumulValue(ZYNDbcSettingsLocation location, int& value);
  static void ReadLineUpStackValue(ZYNDbcSettingsLocation location, int& value);
  static void ReadLineUpBaseOffsetAngle(ZYNDbcSettingsLocation location, double& value);
  static void ReadLineUpBaseOffsetLength(ZYNDbcSettingsLocation location, double& value);
  static void ReadLineUpOffsetAngle(ZYNDbcSettingsLocation location, double& value);
  static void ReadLineUpOffsetLength(ZYNDbcSettingsLocation location, double& value);

  // The ';'-separated directories of frame and title-block scripts of a
  // drafting (0) or 2D-layout (1) location; `out` is left as it was for any
  // other location.
  static void ReadFrameAndTitleBlockPath(ZYNDbcSettingsLocation location, ZYNUnicodeString& out);
  // The ';'-separated existing directories "VBScript/<name>" below the
  // installation directories.
  static void ReadVBScriptPath(const ZYNUnicodeString& name, ZYNUnicodeString& out);
};
