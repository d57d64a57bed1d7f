cmake_minimum_required(VERSION 3.25)
# Holds the direction of the game's folders. Every folder but game/core may use game/core; one uses another only
# where one's components call the other's, as listed below; game/scenes wires everything and is used by
# none. A new include between folders fails here until its row says why it is needed. The table is what
# the tree does today: a row that is no longer used is reported so it can be dropped.
include(${CMAKE_CURRENT_LIST_DIR}/IncludeEdges.cmake)

# folder                 what it may use besides game/core (and itself)
set(may_core "")                             # the save store and profile stand on the engine alone
set(may_ads economy)                         # an earned rewarded video is credited by the reward manager
set(may_services ads)                        # the promotion icons wait for the ads' release date; the
                                             # test panel calls the ad orchestrator
set(may_widgets "")
set(may_level content menus player ads services)  # the level master reads the layouts, raises the HUD's
                                             # events, reads the hunter's hit points, sets the switch
                                             # delay, shows the banner and reports achievements
set(may_player level menus)                  # the weapons read the level master's control flags; the
                                             # body and the selector take the HUD's widgets
set(may_content widgets player wildlife)     # the menu clearing carries the fox and the slow camera turn;
                                             # the hunter template carries its body, look and weapons;
                                             # the forest props carry their flickering lights and vanes
set(may_wildlife widgets level player)       # the bird choice reads the unlock flags; the animals walk the
                                             # level master's way points, see its fire flag, fail its level
                                             # and wound the hunter's body
set(may_menus ads content services level player)  # screens show ads, paint pictures, open the
                                             # leaderboard; the HUD sets the level master's flags and
                                             # reads the hunter's hit points and look
set(may_economy ads content menus widgets level)  # shop screens: menu controllers of screen parts,
                                             # priced from the catalogue; extra time sets the level clock
set(may_bot content level player wildlife)  # the autoplay player reads the level master's clock, aims the
                                             # hunter's gun, tells the animals apart and names its weapon
set(may_scenes *)                            # the builders wire every folder together

# Rules no row may bend.
set(no_screens menus level scenes)
foreach(folder widgets content)
    foreach(screen ${no_screens})
        if(screen IN_LIST may_${folder})
            message(FATAL_ERROR "game/${folder} must never use game/${screen}: widgets and content sit below "
                                "the screens and the level")
        endif()
    endforeach()
endforeach()
if(NOT may_core STREQUAL "")
    message(FATAL_ERROR "game/core must use no other game folder; it is used by all of them")
endif()

ww_include_edges(${ROOT} game)
set(errors)
foreach(a ${WW_FOLDERS})
    if(NOT DEFINED may_${a})
        string(APPEND errors "\n  game/${a} has no row in tests/CheckGameDirection.cmake: add what it may use")
        continue()
    endif()
    if(may_${a} STREQUAL "*")
        continue()
    endif()
    foreach(b ${WW_USES_${a}})
        if(b STREQUAL "core" AND NOT a STREQUAL "core")
            continue()
        elseif(b STREQUAL "scenes")
            string(APPEND errors "\n  game/${a} includes game/scenes (${WW_VIA_${a}_${b}}): only the app may")
        elseif(NOT b IN_LIST may_${a})
            string(APPEND errors "\n  game/${a} includes game/${b} (${WW_VIA_${a}_${b}}), which its row does not allow")
        endif()
    endforeach()
    foreach(b ${may_${a}})
        if(NOT b IN_LIST WW_USES_${a})
            message(STATUS "game/${a} no longer uses game/${b}: its row may drop it")
        endif()
    endforeach()
endforeach()
if(errors)
    message(FATAL_ERROR "game folders include against their direction:${errors}")
endif()
message(STATUS "game folders keep their direction")
