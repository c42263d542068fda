# Run as a script: writes the source OUTPUT, which holds the hash of the baker's compiled LIBRARY.
# The hash of the whole program would do as well, but it changes with the engine, whose parsers the baker
# checks files with, and every picture would be drawn again after every change to the engine.
file(SHA256 ${LIBRARY} hash)
file(WRITE ${OUTPUT} "extern const char* const bakerFingerprint = \"${hash}\";\n")
