-- The inventory row (view and exclusive code) each night of a hotel
-- reservation was taken from, so that a change or a cancel gives back
-- exactly what the save took, also when the reservation named no view.
ALTER TABLE CA011DT ADD COLUMN TAKEN_VIEW VARCHAR(2);
ALTER TABLE CA011DT ADD COLUMN TAKEN_EXCLUSIVE VARCHAR(2);
