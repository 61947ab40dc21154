# Puts the C++ files given as arguments into unity groups of at most `batch` files (awk -v batch=N)
# such that no two files of a group define the same name at file level: our files keep their
# helpers and constants in anonymous namespaces under short names (kRadius, kSide, ...), which would
# clash once the files are compiled as one. Prints "<group> <file>" a line.
#
# A name is read from each line that starts in column 0 (clang-format indents nothing inside a
# namespace): the type of a class, struct, enum or union, the alias of a `using` or the name it
# brings in, else the last unqualified name before the first "(", "=", "{", "[" or ";", attributes
# left out. Macro calls (names in capitals) and member definitions (Type::name) define nothing
# here, nor do operators and qHash, whose overloads differ by the type they take, itself a name.
# Reading more names than needed only makes a group smaller.
function name_of(line, cut, head) {
  sub(/^(\[\[[^]]*\]\] *)+/, "", line)
  if (match(line, /^(class|struct|union|enum( class| struct)?) +[A-Za-z_][A-Za-z0-9_]*/)) {
    head = substr(line, 1, RLENGTH)
    sub(/.* /, "", head)
    return head
  }
  if (match(line, /^using +[A-Za-z_][A-Za-z0-9_]* *=/)) {
    head = substr(line, 1, RLENGTH)
    sub(/^using +/, "", head)
    sub(/ *=$/, "", head)
    return head
  }
  if (match(line, /^using +[A-Za-z_:]*::[A-Za-z_][A-Za-z0-9_]* *;/)) {
    head = substr(line, 1, RLENGTH)
    sub(/^using +/, "", head)
    sub(/ *;$/, "", head)
    cut = head
    sub(/.*::/, "", head)
    return head "=" cut
  }
  if (line ~ /^(using|namespace|template|typedef|extern "C"|#|\/\/|\/\*|\*|}|public:|private:|protected:)/)
    return ""
  cut = match(line, /[(={[;]/)
  if (!cut)
    return ""
  head = substr(line, 1, cut - 1)
  sub(/ +$/, "", head)
  if (head ~ /operator *[^ ]*$/)
    return ""
  if (!match(head, /[A-Za-z_][A-Za-z0-9_]*$/))
    return ""
  if (RSTART > 1 && substr(head, RSTART - 1, 1) == ":")
    return ""
  head = substr(head, RSTART)
  if (head ~ /^[A-Z][A-Z0-9_]*$/ || head == "qHash")
    return ""
  return head
}

# A name is "name", or "name=origin" when a using-declaration brings it in: files that bring in
# the same entity do not clash.
function clashes(group, name, part) {
  split(name, part, "=")
  return (group, part[1]) in taken && (part[2] == "" || taken[group, part[1]] != part[2])
}

FNR == 1 {
  files[++count] = FILENAME
}

# A namespace brought in whole could hide the names of any file after it: such a file is a group
# of its own. Literal suffixes clash with nothing.
/^using namespace / && !/[Ll]iterals/ {
  alone[count] = 1
}

/^[^ \t]/ {
  name = name_of($0)
  if (name != "" && !((count, name) in seen)) {
    seen[count, name] = 1
    names[count] = names[count] " " name
  }
}

END {
  groups = 0
  for (f = 1; f <= count; f++) {
    n = split(names[f], own, " ")
    placed = 0
    for (g = 1; g <= groups && !placed && !alone[f]; g++) {
      if (size[g] >= batch)
        continue
      fits = 1
      for (i = 1; i <= n && fits; i++)
        if (clashes(g, own[i]))
          fits = 0
      if (fits)
        placed = g
    }
    if (!placed)
      placed = ++groups
    size[placed] += alone[f] ? batch : 1
    for (i = 1; i <= n; i++) {
      split(own[i], part, "=")
      taken[placed, part[1]] = part[2]
    }
    print placed, files[f]
  }
}
