/// The table of everything that content can name.
#pragma once

/// Fills the process-wide type table. Later calls do nothing.
void RegisterAllTypes();
