-- A hotel or golf booking counts its changes, so that a desk saving a change
-- of it can tell whether another desk changed it since it was read.
ALTER TABLE CA010MS ADD COLUMN CHANGE_SEQ INTEGER NOT NULL DEFAULT 0;
ALTER TABLE CA020MS ADD COLUMN CHANGE_SEQ INTEGER NOT NULL DEFAULT 0;
