// The sim:: headers configure and observe the stand-in: tests and the host
// use them, the library never does.
#pragma once

#if defined(ZYN_LIBRARY_BUILD)
#error "the library uses the platform's interfaces only, not the stand-in's test driver"
#endif
