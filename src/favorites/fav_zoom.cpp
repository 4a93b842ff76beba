/*
 * Holds one zoom object, made at the first call and shared by reference.
 */
#include "favorites/fav_zoom.h"

curvio::FavZoom& CurrentFavZoom() {
    static curvio::FavZoom zoom;
    return zoom;
}
