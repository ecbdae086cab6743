# Runs during cmake --install, where CMAKE_INSTALL_PREFIX is the prefix given there (--prefix)
# rather than the configured one: the desktop entry names the installed program by its full
# path, and the machine-wide settings key is written for that program.
cmake_path(APPEND CMAKE_INSTALL_PREFIX "${numora_bindir}" "numora" OUTPUT_VARIABLE numora_program)
# A relative --prefix is taken from the working folder, as the files were.
cmake_path(ABSOLUTE_PATH numora_program NORMALIZE)

if(numora_program MATCHES "\n")
    message(FATAL_ERROR "The installation folder holds a line break: ${numora_program}")
endif()
# Exec takes a quoted path with \ " ` $ escaped; the entry's string escapes \ once more, and %
# would start a field code.
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\1" numora_desktop_exec "${numora_program}")
string(REPLACE "\\" "\\\\" numora_desktop_exec "${numora_desktop_exec}")
string(REPLACE "%" "%%" numora_desktop_exec "${numora_desktop_exec}")
set(numora_desktop_exec "\"${numora_desktop_exec}\"")
configure_file("${numora_desktop_template}" "${numora_desktop_entry}" @ONLY)

execute_process(COMMAND "${numora_settings_tool}" "${numora_program}" "$ENV{DESTDIR}"
                COMMAND_ERROR_IS_FATAL ANY)
