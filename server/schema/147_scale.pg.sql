-- The usage recount rewrites the used days of every membership of a period
-- at once: room on each page for the new row versions keeps those writes on
-- the page (no index entry, no growth between vacuums). Pages written
-- before this keep their layout until the table is next rewritten.
ALTER TABLE CD010MS SET (fillfactor = 50);
