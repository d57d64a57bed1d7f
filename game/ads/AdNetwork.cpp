/*
 * Turns an AdNetwork value into its enumerator's spelling for logs; a number cast from outside the
 * list matches no case and yields "UNKNOWN".
 */
#include "game/ads/AdNetwork.h"

const char* AdNetworkName(AdNetwork network) {
    switch (network) {
        case AdNetwork::EMPTY:
            return "EMPTY";
        case AdNetwork::ADMOBINTERSTITIAL:
            return "ADMOBINTERSTITIAL";
        case AdNetwork::VIDEOADS:
            return "VIDEOADS";
        case AdNetwork::ADMOBREWARDEDVIDEO:
            return "ADMOBREWARDEDVIDEO";
        case AdNetwork::VIDEOADSREWARDEDVIDEO:
            return "VIDEOADSREWARDEDVIDEO";
    }
    return "UNKNOWN";
}
