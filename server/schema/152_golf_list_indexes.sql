-- The golf entries of a day are found by their last-saved stamp; without an
-- index the list read every golf reservation ever made.
CREATE INDEX IX_CA020MS_03 ON CA020MS (U_DATE);
