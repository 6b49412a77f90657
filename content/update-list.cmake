# Writes the packaged update list: version 1 (a fresh install, no updated files yet) and the address of
# the stand-in's asset-check service, lines separated by CR LF. Called with -DOUT=<file> -DCHECK=<address>.
file(WRITE ${OUT} "1\r\n${CHECK}\r\n")
