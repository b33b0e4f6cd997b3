# Shared by the package check: what two .deb files would both install.
# Usage: source this file, then `package_collisions first.deb second.deb`.

# The files and links a package installs (folders left out, since packages share those), one path a line.
package_files() {
  dpkg-deb --fsys-tarfile "$1" | tar -t | sed -e 's#^\./#/#' -e '/\/$/d' | sort -u
}

# The commands a package puts on the search path: the names in its bin and games folders.
package_commands() {
  package_files "$1" | sed -n -E 's#^/usr/(local/)?(s?bin|games)/##p' | sort -u
}

# Prints every path both packages install and every command name both provide (a command in /usr/bin
# shadows one of the same name in /usr/games); fails when there is any.
package_collisions() {
  local shared_files shared_commands
  shared_files=$(comm -12 <(package_files "$1") <(package_files "$2"))
  shared_commands=$(comm -12 <(package_commands "$1") <(package_commands "$2"))
  [ -z "$shared_files" ] && [ -z "$shared_commands" ] && return 0
  [ -n "$shared_files" ] && printf 'path installed by both: %s\n' $shared_files
  [ -n "$shared_commands" ] && printf 'command provided by both: %s\n' $shared_commands
  return 1
}
