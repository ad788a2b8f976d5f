// A working-context manager for the tests: attached to an editor the way the
// implementing library attaches its own, it records every call with its
// arguments and answers what the test set.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ZYNFrmEditor.h"
#include "ZYNIQrlContextInSessionManager.h"

// Stands in for the manager attached to an editor, so that a test can see which operations were
// called with which arguments and steer the results. Each operation turns its arguments into a
// text and ends in Answer, which records it and looks up the code to return. Getters first hand
// out the values the test placed in the public fields, objects through Give and paths through
// Fill. Setters only record, so a value that was set does not come back from the matching getter.
class RecordingManager : public ZYNIQrlContextInSessionManager {
 public:
  // A new manager that the editor keeps for its life.
  static RecordingManager* AttachTo(ZYNFrmEditor* editor) {
    auto* manager = new RecordingManager();
    // The base must be named, because the static AttachTo of this class hides the inherited one
    // with two arguments.
    manager->ZYNBaseUnknown::AttachTo(editor, manager);
    return manager;
  }

  // Calls in order, as "Operation(arguments)".
  std::vector<std::string> calls;
  // The answer of each operation by name; S_OK when not set.
  std::map<std::string, HRESULT> answers;

  // What the getters hand out (null handles and empty paths mean none).
  ZYNBaseUnknown_var form, container, plane, localPlane, geometry, localGeometry, view, sheet;
  // A path left empty is not copied, so the caller's path stays as it was. The last two serve
  // GetViewPath and GetPathAsPerContext.
  ZYNPathElement formPath, containerPath, planePath, viewPath, sheetPath, productPath, objectViewPath, contextPath;
  ZYN3DViewpoint* viewpoint = nullptr;
  // Reaches the caller only if a pointer for it was passed to GetCurrentViewpoint.
  bool outFlag = true;
  // Four different numbers, so that two exchanged sizes show up in a test.
  float size[4] = {1.f, 2.f, 3.f, 4.f};

  // Compares the whole text with its arguments: "CloseViewpoint(0)" can match, "CloseViewpoint"
  // alone cannot. For the order or number of calls, look at the calls themselves.
  bool Called(const std::string& call) const {
    for (const std::string& c : calls)
      if (c == call) return true;
    return false;
  }

  HRESULT GetActiveWorking3DForm(ZYNBaseUnknown_var& out) override {
    return Give("GetActiveWorking3DForm()", form, out);
  }
  HRESULT GetActiveWorking3DFormPath(ZYNPathElement& path) override {
    return Fill("GetActiveWorking3DFormPath()", formPath, path);
  }
  // Passes the bare name, since Set adds the parentheses and the argument; the getters pass the
  // finished text.
  HRESULT SetActiveWorking3DFormPath(ZYNPathElement* path) override { return Set("SetActiveWorking3DFormPath", path); }
  HRESULT GetActiveWorkingAnnotationContainer(ZYNBaseUnknown_var& out, bool flag) override {
    return Give("GetActiveWorkingAnnotationContainer(" + B(flag) + ")", container, out);
  }
  HRESULT GetActiveWorkingAnnotationContainerPath(ZYNPathElement& path, bool flag) override {
    return Fill("GetActiveWorkingAnnotationContainerPath(" + B(flag) + ")", containerPath, path);
  }
  HRESULT SetActiveWorkingAnnotationContainerPath(ZYNPathElement* path) override {
    return Set("SetActiveWorkingAnnotationContainerPath", path);
  }
  HRESULT GetActiveWorkingAnnotationPlane(ZYNBaseUnknown_var& out, CreationMode mode) override {
    return Give("GetActiveWorkingAnnotationPlane(" + std::to_string(mode) + ")", plane, out);
  }
  HRESULT GetActiveWorkingAnnotationPlanePath(ZYNPathElement& path) override {
    return Fill("GetActiveWorkingAnnotationPlanePath()", planePath, path);
  }
  // Which object was passed is not recorded, only whether there was one. A call with an object and
  // mode 0 reads "GetLocalActiveWorkingAnnotationPlane(object,0)".
  HRESULT GetLocalActiveWorkingAnnotationPlane(const ZYNBaseUnknown_var& object, ZYNBaseUnknown_var& out,
                                               CreationMode mode) override {
    return Give("GetLocalActiveWorkingAnnotationPlane(" + O(object) + "," + std::to_string(mode) + ")", localPlane,
                out);
  }
  HRESULT SetActiveWorkingAnnotationPlanePath(ZYNPathElement* path) override {
    return Set("SetActiveWorkingAnnotationPlanePath", path);
  }
  HRESULT GetActiveWorkingGeometryContainer(ZYNBaseUnknown_var& out, bool flag) override {
    return Give("GetActiveWorkingGeometryContainer(" + B(flag) + ")", geometry, out);
  }
  HRESULT GetLocalActiveWorkingGeometryContainer(const ZYNBaseUnknown_var& object, ZYNBaseUnknown_var& out,
                                                 bool flag) override {
    return Give("GetLocalActiveWorkingGeometryContainer(" + O(object) + "," + B(flag) + ")", localGeometry, out);
  }
  HRESULT SetActiveWorkingGeometryContainerPath(ZYNPathElement* path) override {
    return Set("SetActiveWorkingGeometryContainerPath", path);
  }
  HRESULT GetActiveWorkingView(ZYNBaseUnknown_var& out) override { return Give("GetActiveWorkingView()", view, out); }
  HRESULT GetActiveWorkingViewPath(ZYNPathElement& path, Context context) override {
    return Fill("GetActiveWorkingViewPath(" + std::to_string(context) + ")", viewPath, path);
  }
  HRESULT GetViewPath(const ZYNBaseUnknown_var& object, ZYNPathElement& path, Context context, bool flag) override {
    return Fill("GetViewPath(" + O(object) + "," + std::to_string(context) + "," + B(flag) + ")", objectViewPath, path);
  }
  // A null input is recorded as size -1 to tell it from an empty path with size 0. A path of two
  // elements in context 1 gives "GetPathAsPerContext(2,1)".
  HRESULT GetPathAsPerContext(ZYNPathElement* input, ZYNPathElement& output, Context context) override {
    return Fill(
        "GetPathAsPerContext(" + std::to_string(input ? input->GetSize() : -1) + "," + std::to_string(context) + ")",
        contextPath, output);
  }
  HRESULT SetActiveWorkingViewPath(ZYNPathElement* path) override { return Set("SetActiveWorkingViewPath", path); }
  HRESULT ReservedOperation19() override { return Answer("ReservedOperation19()"); }
  HRESULT ReservedOperation20() override { return Answer("ReservedOperation20()"); }
  HRESULT GetActiveWorkingSheetPath(ZYNPathElement& path) override {
    return Fill("GetActiveWorkingSheetPath()", sheetPath, path);
  }
  HRESULT GetActiveWorkingSheet(ZYNBaseUnknown_var& out) override {
    return Give("GetActiveWorkingSheet()", sheet, out);
  }
  HRESULT SetActiveWorkingSheetPath(ZYNPathElement* path) override { return Set("SetActiveWorkingSheetPath", path); }
  HRESULT IsInVisibleSheet(ZYNPathElement& path) override {
    return Answer("IsInVisibleSheet(" + std::to_string(path.GetSize()) + ")");
  }
  HRESULT IsMultiSheetDisplayActivated() override { return Answer("IsMultiSheetDisplayActivated()"); }
  HRESULT GetActiveWorkingAnnotatedProductPath(ZYNPathElement& path) override {
    return Fill("GetActiveWorkingAnnotatedProductPath()", productPath, path);
  }
  HRESULT LoadAnnotatedProduct(const ZYNBaseUnknown_var& object) override {
    return Answer("LoadAnnotatedProduct(" + O(object) + ")");
  }
  // Both outputs are written before the answer is looked up, so a caller sees them even when the
  // test asked for a failure. The record tells with "ptr" or "null" whether the optional flag was
  // requested.
  HRESULT GetCurrentViewpoint(ZYN3DViewpoint*& out, Context context, bool flag, bool* flagOut) override {
    out = viewpoint;
    if (flagOut) *flagOut = outFlag;
    return Answer("GetCurrentViewpoint(" + std::to_string(context) + "," + B(flag) + "," + (flagOut ? "ptr" : "null") +
                  ")");
  }
  HRESULT CloseViewpoint(Context context) override { return Answer("CloseViewpoint(" + std::to_string(context) + ")"); }
  HRESULT GetCurrentViewpointSize(float& a, float& b, float& c, float& d, Context context) override {
    a = size[0];
    b = size[1];
    c = size[2];
    d = size[3];
    return Answer("GetCurrentViewpointSize(" + std::to_string(context) + ")");
  }
  // Both overloads are recorded under one name and so share one entry in the answers. The number
  // of arguments tells them apart: six here, as in "ReframeViewpoint(1,2,3,4,0,1)", and two in the
  // other.
  HRESULT ReframeViewpoint(float a, float b, float c, float d, int mode, Context context) override {
    return Answer("ReframeViewpoint(" + F(a) + "," + F(b) + "," + F(c) + "," + F(d) + "," + std::to_string(mode) + "," +
                  std::to_string(context) + ")");
  }
  HRESULT ReframeViewpoint(ZYN3DViewpoint* v, int mode) override {
    return Answer("ReframeViewpoint(" + std::string(v ? "viewpoint" : "null") + "," + std::to_string(mode) + ")");
  }
  HRESULT GetSheetBackgroundActivationFlag() override { return Answer("GetSheetBackgroundActivationFlag()"); }
  // Does not influence the getter above, whose result comes from the answers alone. This is also
  // true of the two other pairs of flag operations below.
  HRESULT SetSheetBackgroundActivationFlag(bool flag) override {
    return Answer("SetSheetBackgroundActivationFlag(" + B(flag) + ")");
  }
  HRESULT GetGeometryContainerActivationFlag() override { return Answer("GetGeometryContainerActivationFlag()"); }
  HRESULT SetGeometryContainerActivationFlag(bool flag) override {
    return Answer("SetGeometryContainerActivationFlag(" + B(flag) + ")");
  }
  HRESULT GetHoldOnPLMEventFlag() override { return Answer("GetHoldOnPLMEventFlag()"); }
  HRESULT SetHoldOnPLMEventFlag(bool flag) override { return Answer("SetHoldOnPLMEventFlag(" + B(flag) + ")"); }
  HRESULT LaunchDifUpdate(bool first, bool second) override {
    return Answer("LaunchDifUpdate(" + B(first) + "," + B(second) + ")");
  }

 private:
  static std::string B(bool b) { return b ? "true" : "false"; }
  // Drops the decimals to keep the records short, so 2.9 and 2 look the same; use whole numbers
  // where the difference matters.
  static std::string F(float f) { return std::to_string(static_cast<int>(f)); }
  static std::string O(const ZYNBaseUnknown_var& o) { return o ? "object" : "null"; }

  // Cuts the text at the first parenthesis to get the key, so "GetHoldOnPLMEventFlag()" is looked
  // up as "GetHoldOnPLMEventFlag". One answer thus covers all calls of an operation, whatever
  // their arguments. The call is recorded before the lookup, so failing calls appear too.
  HRESULT Answer(const std::string& call) {
    calls.push_back(call);
    std::string name = call.substr(0, call.find('('));
    auto it = answers.find(name);
    return it == answers.end() ? S_OK : it->second;
  }
  // Overwrites the caller's handle in all cases, with null if the test set no object and also when
  // the answer is a failure.
  HRESULT Give(const std::string& call, const ZYNBaseUnknown_var& object, ZYNBaseUnknown_var& out) {
    out = object;
    return Answer(call);
  }
  // Unlike Give, leaves the output alone when there is nothing to hand out, so a test can check
  // that the caller's own path survives.
  HRESULT Fill(const std::string& call, const ZYNPathElement& value, ZYNPathElement& out) {
    if (value.GetSize() != 0) out = value;
    return Answer(call);
  }
  // Records the number of elements in the path, or "null" without one, as in
  // "SetActiveWorkingViewPath(2)". The pointer is not kept, so the caller may release the path
  // straight afterwards.
  HRESULT Set(const std::string& name, ZYNPathElement* path) {
    return Answer(name + "(" + (path ? std::to_string(path->GetSize()) : std::string("null")) + ")");
  }
};
