// Gives the static libraries a source of their own while their folders fill up.
namespace ds { int library_anchor = 0; }
