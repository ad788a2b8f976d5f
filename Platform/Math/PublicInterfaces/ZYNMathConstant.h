// Mathematical constants of the platform.
#pragma once

constexpr double ZYNPI = 3.14159265358979323846;
