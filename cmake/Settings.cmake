# What can be chosen when the game is built. Each value reaches one source file only, so changing it is cheap.

set(TABLEWREN_FIRST_TIME_HOST "https://www.cloudflare.com/" CACHE STRING "Web site asked for the time")
set(TABLEWREN_SECOND_TIME_HOST "https://www.wikipedia.org/" CACHE STRING "Web site asked when the first one fails")
set(TABLEWREN_TEXTURE_KEY "0,0,0,0" CACHE STRING "Key of encrypted textures: four 32-bit numbers between commas")

# Where the desktop's links lead. For one that is left empty, the game says that none is set.
set(TABLEWREN_RATE_URL "" CACHE STRING "Page on which the game can be rated")
set(TABLEWREN_PRIVACY_URL "" CACHE STRING "The privacy policy")
set(TABLEWREN_TERMS_URL "" CACHE STRING "The terms of service")
set(TABLEWREN_MORE_GAMES_URL "" CACHE STRING "Page that lists more games")
set(TABLEWREN_SUPPORT_MAIL "" CACHE STRING "Mail address of the support")

option(TABLEWREN_LEVEL_ARCHIVE "Read the levels from scene/levels.zip")
set(TABLEWREN_ARCHIVE_PASSWORD "" CACHE STRING "Password of scene/levels.zip: 32 lowercase letters and digits")
string(LENGTH "${TABLEWREN_ARCHIVE_PASSWORD}" password_length)
if(TABLEWREN_LEVEL_ARCHIVE AND NOT (password_length EQUAL 32 AND TABLEWREN_ARCHIVE_PASSWORD MATCHES "^[a-z0-9]+$"))
    message(FATAL_ERROR "TABLEWREN_LEVEL_ARCHIVE needs a TABLEWREN_ARCHIVE_PASSWORD of 32 lowercase letters and digits")
endif()

option(TABLEWREN_DEBUG "Debug keys and screens, and a rich player. The other debug options need this one")
option(TABLEWREN_DEBUG_LEVEL_TEST "Start in the level browser, and return to it after a level")
option(TABLEWREN_DEBUG_SHOW_INFO "Describe the card under the mouse")
option(TABLEWREN_DEBUG_REWARD_CARD "Add a reward card to every level")
option(TABLEWREN_DEBUG_ALL_LEVELS "Open every level and feature" ON)
option(TABLEWREN_DEBUG_PETS "Find a pet in every level")
option(TABLEWREN_DEBUG_TUTORIALS "Show the tutorials again after every start")
option(TABLEWREN_DEBUG_BALANCE_MODE "Play the level browser's levels in balance mode")

# Defines the settings TABLEWREN_<name> as macros in one source file.
function(tablewren_pass_settings source)
    cmake_parse_arguments(PARSE_ARGV 1 given "" "" "SWITCHES;TEXTS;NUMBERS")
    foreach(name IN LISTS given_SWITCHES)
        list(APPEND macros "TABLEWREN_${name}=$<BOOL:${TABLEWREN_${name}}>")
    endforeach()
    foreach(name IN LISTS given_TEXTS)
        list(APPEND macros "TABLEWREN_${name}=\"${TABLEWREN_${name}}\"")
    endforeach()
    foreach(name IN LISTS given_NUMBERS)
        list(APPEND macros "TABLEWREN_${name}=${TABLEWREN_${name}}")
    endforeach()
    set_property(SOURCE "${source}" APPEND PROPERTY COMPILE_DEFINITIONS ${macros})
endfunction()

# Passes the archive's and the debug settings.
function(tablewren_pass_switches source)
    tablewren_pass_settings("${source}"
        TEXTS ARCHIVE_PASSWORD
        SWITCHES LEVEL_ARCHIVE DEBUG DEBUG_LEVEL_TEST DEBUG_SHOW_INFO DEBUG_REWARD_CARD DEBUG_ALL_LEVELS DEBUG_PETS
                 DEBUG_TUTORIALS DEBUG_BALANCE_MODE)
endfunction()
