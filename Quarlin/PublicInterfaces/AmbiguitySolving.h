// One point an extension line may be anchored to; the nodes form a singly
// linked list. Callers make a node with malloc and construct its
// associativity in place (placement new); whoever owns a node destroys the
// associativity before freeing the node.
#pragma once

#include "ZYNAnnAssociativity.h"

struct AmbiguitySolving {
  unsigned char attached;  // set on the anchor currently attached
  double point[2];         // view coordinates
  ZYNAnnAssociativity associativity;
  double repPosition[2];  // where the anchor is shown
  AmbiguitySolving* next;
};
