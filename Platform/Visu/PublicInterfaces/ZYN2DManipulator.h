// A 2D manipulator: a command that follows the mouse in a 2D viewer and tells
// its father what the user does, by an indication (a point picked) or by a
// transformation (a move since the last one).
#pragma once

#include "ZYNManipulator.h"

class ZYN2DRep;

class ZYN2DManipulator : public ZYNManipulator {
  ZYN_DECLARE_CLASS(ZYN2DManipulator)
 public:
  // The representation is not taken over (none: the manipulator handles
  // whatever is picked); the two styles choose how it follows the mouse.
  ZYN2DManipulator(ZYNCommand* father, const ZYNString& name, ZYN2DRep* rep, int firstStyle, int secondStyle);

  ZYN2DRep* GetRep() const { return _rep; }
  int GetFirstStyle() const { return _firstStyle; }
  int GetSecondStyle() const { return _secondStyle; }

 protected:
  ~ZYN2DManipulator() override;

 private:
  ZYN2DRep* _rep;
  int _firstStyle;
  int _secondStyle;
};
