// The window test programs' precompiled headers are made with this target's flags; it has no
// code of its own.
