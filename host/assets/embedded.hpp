#pragma once

#include "assets/tree.hpp"

// The program's asset tree, generated at build time from assets/.
const assets::Tree& embeddedAssets();
