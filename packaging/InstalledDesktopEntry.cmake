# Writes the desktop entry as it is installed (entry_output) from its source (entry_source):
# each command runs the program by its installed path (entry_program), quoted as the desktop
# entry specification asks when it holds more than letters, digits and / . _ + -.
# Run at install time, from packaging/CMakeLists.txt.
set(program "${entry_program}")
if(NOT program MATCHES "^[A-Za-z0-9/._+-]+$")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
    # A string value of the entry escapes each backslash once more.
    string(REPLACE "\\" "\\\\" program "\"${program}\"")
endif()
# The replacement below reads a backslash as the start of \1.
string(REPLACE "\\" "\\\\" program "${program}")
file(READ "${entry_source}" entry)
string(REGEX REPLACE "(^|\n)Exec=zembril( |\n)" "\\1Exec=${program}\\2" entry "${entry}")
file(WRITE "${entry_output}" "${entry}")
