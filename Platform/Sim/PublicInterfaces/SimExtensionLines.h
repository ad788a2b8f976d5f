// What a dimension tells about its extension lines beyond their points: the
// linear form with its funnel, the annotation side's dimension line, and the
// drawn blankings and overruns.
#pragma once

#include "SimGuard.h"

#include <optional>
#include <utility>

#include "SimDimensions.h"
#include "ZYNIAnnDimLine.h"
#include "ZYNIAnnDimension.h"
#include "ZYNIDrwDimExtensionLineLinear.h"
#include "ZYNIDrwDimFunnel.h"

namespace sim::dims {

class FunnelFacet : public ZYNIDrwDimFunnel {
 public:
  HRESULT GetAngle(double& out) override { return Give(angle, out); }
  HRESULT GetHeight(double& out) override { return Give(height, out); }
  HRESULT GetWidth(double& out) override { return Give(width, out); }
  HRESULT GetMode(int& out) override { return Give(mode, out); }
  HRESULT GetSide(int& out) override { return Give(side, out); }
  HRESULT SetAngle(double value) override { return Take(angle, value); }
  HRESULT SetHeight(double value) override { return Take(height, value); }
  HRESULT SetWidth(double value) override { return Take(width, value); }
  HRESULT SetMode(int value) override { return Take(mode, value); }
  HRESULT SetSide(int value) override { return Take(side, value); }
  double angle = 0;
  double height = 0;
  double width = 0;
  int mode = 0;
  int side = 0;
  HRESULT answer = S_OK;     // a failure gives nothing
  HRESULT setAnswer = S_OK;  // a failure writes nothing
  // Setter calls that wrote, whatever the value.
  int writes = 0;

 private:
  template <class T>
  HRESULT Give(T value, T& out) const {
    if (SUCCEEDED(answer)) out = value;
    return answer;
  }
  template <class T>
  HRESULT Take(T& field, T value) {
    if (FAILED(setAnswer)) return setAnswer;
    field = value;
    ++writes;
    return setAnswer;
  }
};

// A null funnel stands for a linear extension line without a funnel object.
// Whether the funnel is on is the extension line's own datum
// (ExtensionLineFacet::funnelOn); without that facet it reads off and cannot
// be switched.
class ExtensionLineLinearFacet : public ZYNIDrwDimExtensionLineLinear {
 public:
  HRESULT GetFunnel(ZYNBaseUnknown_var& out) override { return DimensionFacet::Give(funnel, out); }
  unsigned char IsFunnelOn() override;
  HRESULT SetFunnelOn(int on) override;
  Ref<Object> funnel;
  HRESULT setAnswer = S_OK;  // a failure switches nothing
  // SetFunnelOn calls that switched, whatever the value.
  int switches = 0;
};

class AnnDimLineFacet : public ZYNIAnnDimLine {
 public:
  int GetCount() override { return count; }
  HRESULT GetPoints(double (&first)[2], double (&second)[2]) override;
  int count = 0;
  Point points[2];
};

// A null line stands for an annotation dimension without a line object.
class AnnDimensionFacet : public ZYNIAnnDimension {
 public:
  HRESULT GetDimensionLine(ZYNBaseUnknown*& out) override;
  Ref<Object> line;
};

// The blankings and overruns the dimension's graphics give for its first and
// second extension line (answers no interface); an empty one is not given.
class ExtLineGraphicsFacet : public ZYNBaseUnknown {
 public:
  std::optional<std::pair<double, double>> blankings;
  std::optional<std::pair<double, double>> overruns;
};

// Gives the dimension's extension-line object the linear form, with a funnel
// object of those values; gives the funnel.
FunnelFacet& SetFunnel(Object& dimension, bool on, int side, int mode = 0, double width = 0);
// Makes the dimension an annotation dimension whose line object runs from a
// to b.
AnnDimLineFacet& SetAnnotationLine(Object& dimension, Point a, Point b);
// The dimension's graphics facet, made if needed.
ExtLineGraphicsFacet& ExtLineGraphics(Object& dimension);

}  // namespace sim::dims
