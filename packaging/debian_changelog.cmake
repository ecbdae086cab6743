# SPDX-License-Identifier: MIT
# cmake -DNEWS=NEWS.md -DOUTPUT=changelog -DPACKAGE=numora -DMAINTAINER="Name <address>"
#       -P debian_changelog.cmake
# Writes the Debian changelog of the package from NEWS.md: one entry for each "## VERSION
# (YYYY-MM-DD)" heading, newest first as there, its lines indented and its "- " items as "* ".
# Text is taken a line at a time with string(FIND), never as a CMake list, which would split it
# at ';' and keep '[' and ']' together.

# "Fri, 01 Jan 2027 00:00:00 +0000" for 2027-01-01 (the weekday by Sakamoto's method).
function(rfc_2822_date year month day out)
    math(EXPR month_index "${month} - 1")
    string(SUBSTRING "032503514624" ${month_index} 1 offset)
    set(y ${year})
    if(month LESS 3)
        math(EXPR y "${y} - 1")
    endif()
    math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
    math(EXPR weekday_at "${weekday} * 3")
    math(EXPR month_at "${month_index} * 3")
    string(SUBSTRING "SunMonTueWedThuFriSat" ${weekday_at} 3 weekday_name)
    string(SUBSTRING "JanFebMarAprMayJunJulAugSepOctNovDec" ${month_at} 3 month_name)
    set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

file(READ "${NEWS}" text)
set(changelog "")
set(entry "")
set(trailer "")
macro(finish_entry)
    if(trailer)
        string(STRIP "${entry}" entry)
        string(APPEND changelog "${header}\n\n  ${entry}\n\n${trailer}\n\n")
    endif()
endmacro()

while(NOT text STREQUAL "")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
        set(line "${text}")
        set(text "")
    else()
        string(SUBSTRING "${text}" 0 ${end} line)
        math(EXPR next "${end} + 1")
        string(SUBSTRING "${text}" ${next} -1 text)
    endif()
    if(line MATCHES "^## ([^ ]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)")
        finish_entry()
        rfc_2822_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} date)
        set(header "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium")
        set(trailer " -- ${MAINTAINER}  ${date}")
        set(entry "")
    elseif(line MATCHES "^#" OR NOT trailer)
        # The file's own title and anything before the first version.
    elseif(line STREQUAL "")
        string(APPEND entry "\n")
    elseif(line MATCHES "^- (.*)")
        string(APPEND entry "  * ${CMAKE_MATCH_1}\n")
    else()
        string(APPEND entry "  ${line}\n")
    endif()
endwhile()
finish_entry()
string(REGEX REPLACE "\n\n\n+" "\n\n" changelog "${changelog}")
file(WRITE "${OUTPUT}" "${changelog}")
