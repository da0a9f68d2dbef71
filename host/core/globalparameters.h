#pragma once

// The graph-wide parameter object. Plug-ins only ever pass pointers to it.
class GlobalParameters;
