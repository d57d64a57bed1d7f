/*
 * Opens a panel on request; currentitem is compared but not changed here.
 */
#include "game/widgets/VerticalScrolling.h"

#include "game/widgets/ScreenParts.h"

void VerticalScrolling::OpenPanel() {
    if (selecteditem != currentitem)
        screenparts::show(selecteditem, true);
}
