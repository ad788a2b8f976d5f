// The light geometric model of one extension line of a dimension: where the
// drawn line starts (after its blanking gap) and ends (after its overrun),
// its direction, the anchor points it may be attached to, and its funnel.
// Points read from the dimension are in view coordinates and are taken to
// sheet coordinates when a converter is given. Created and destroyed by its
// users; used on the user-interface thread only.
#pragma once

#include "AmbiguitySolving.h"
#include "FunnelData.h"
#include "ZYN2DBagRep.h"
#include "ZYN2DRep.h"
#include "ZYNDrwCoordConverter.h"
#include "ZYNIDrwDimDimension.h"

class ZYNExtensionLineSkeleton {
 public:
  // Form types.
  enum { NoExtensionLine = 0, StraightLine = 1, CircularArc = 2 };

  ZYNExtensionLineSkeleton(int ldrNumber, ZYNIDrwDimDimension_var& dimension, ZYNDrwCoordConverter* converter,
                           unsigned char useSecondPoints);
  // Copies own their buffers, funnel record and anchor list.
  ZYNExtensionLineSkeleton(const ZYNExtensionLineSkeleton& other);
  ZYNExtensionLineSkeleton& operator=(const ZYNExtensionLineSkeleton& other);
  ~ZYNExtensionLineSkeleton();

  // Recomputes the line from the dimension: S_OK, or E_FAIL.
  HRESULT Update(ZYNIDrwDimDimension_var& dimension, ZYNDrwCoordConverter* converter, unsigned char useSecondPoints);
  // The form type of that dimension type; other types leave it unchanged.
  void InitType(ZYNDrwDimType type);

  int GetFormType();
  int GetLdrNumber();

  // The skeleton's own buffers and list, not copies; E_FAIL (and null) when
  // absent.
  HRESULT GetBlankingPoint(double*& point);
  HRESULT GetLdrDirection(double*& direction);
  HRESULT GetAnchorPossibility(AmbiguitySolving*& anchors);
  // Copies the two values; E_FAIL when absent or for a null output.
  HRESULT GetAmbiguityDirectionInView(double* direction);

  // The skeleton owns what it is given; what it held before and is not
  // handed back is freed.
  HRESULT SetAnchorPossibility(AmbiguitySolving* anchors);
  HRESULT SetFunnelShapeData(FunnelData* funnel);

  // Marks the anchor nearest to the blanking point moved back by `distance`
  // along the line as the attached one.
  HRESULT DetermineCurrentlyAttached(double distance, ZYNDrwCoordConverter* converter);
  // Places every anchor's representation `distance` back along the line
  // (0 keeps the distance used before).
  HRESULT ComputeAmbiguityRepPosition(ZYNDrwCoordConverter* converter, double distance);
  // Writes the end point, moved over the funnel's width along `direction`
  // when the line has a funnel, into the caller's buffer `*point`.
  HRESULT ComputeOverRunRepPosition(double* direction, double** point);

  // A new line representation from the blanking point to the end point,
  // moved by `offset` (two values) when given; null for a line that is not
  // straight. The caller owns it.
  ZYN2DRep* BuildRep(float* offset);
  // A new bag of the numbered anchor points; null without anchors. The
  // caller owns it.
  ZYN2DBagRep* BuildAnchorPointRep(ZYNDrwCoordConverter* converter);

  int _formType = NoExtensionLine;
  int _ldrNumber = 0;
  double* _blankingPoint = nullptr;  // two values
  double* _endPoint = nullptr;       // two values
  double* _ldrDirection = nullptr;   // two values, absent until computed
  double* _ambiguityDirectionInView = nullptr;
  double _ambiguityOffsetDistance = 0;
  FunnelData* _funnelData = nullptr;
  AmbiguitySolving* _anchorPossibility = nullptr;

 private:
  void Release();
  void CopyFrom(const ZYNExtensionLineSkeleton& other);
  void PlaceAnchorReps(ZYNDrwCoordConverter* converter);
};
