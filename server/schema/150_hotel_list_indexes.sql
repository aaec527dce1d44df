-- The day's deposits list the transfers no reservation was found for, of any
-- day: few rows, but found by reading every deposit ever taken without this.
CREATE INDEX IX_CB010MS_03 ON CB010MS (APP_DATE) WHERE COALESCE(TRIM(RSV_NO), '') = '';
