# The answer of `vendaro-calc --batch` to the benchmark's job lists, computed by mawk: the
# reference that the calculator's speed is measured against. It reads only what the benchmark
# writes (a comma-separated list with a header, a format or a sheet, whole positive numbers),
# and its output is compared with the calculator's byte for byte before any timing.
#   mawk -f reference.awk jobs.csv
BEGIN {
    FS = ","
    short["A3"] = 297; long["A3"] = 420
    short["A4"] = 210; long["A4"] = 297
    message = "Не должно равняться нулю (шт. на листе)."
}
NR == 1 {
    print "format,sheet,width,height,hmargin,vmargin,run,portrait,landscape,per_sheet," \
          "full_sheets,on_full_sheets,left_over,message,focus"
    next
}
{
    if ($1 != "") {
        across = short[$1]; down = long[$1]
    } else {
        split($2, side, "x"); across = side[1]; down = side[2]
    }
    usableAcross = across - $5
    usableDown = down - $6
    upright = int(usableAcross / $3) * int(usableDown / $4)
    turned = int(usableDown / $3) * int(usableAcross / $4)
    best = turned >= upright ? turned : upright
    if (best == 0) {
        print $0 ",,,,,,," message ","
        next
    }
    full = int($7 / best)
    print $0 "," upright "," turned "," best "," full "," full * best "," $7 - full * best ",,"
}
