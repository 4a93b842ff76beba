#pragma once
// The size of the favorites list's thumbnails for the whole run: 100% at the start, not stored.
#include "core/favorites/list_layout.h"

curvio::FavZoom& CurrentFavZoom();
