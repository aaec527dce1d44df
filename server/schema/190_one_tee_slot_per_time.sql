-- A booking takes a tee time by date, course and time, in any part, so a
-- course holds each time of a day once. Parts that overlapped left the same
-- time in two parts: of each such double the booked slot stays (else the
-- earlier part's) and the other goes; a reservation keeps its time either way.
DELETE FROM CX032MS
 WHERE EXISTS (SELECT 1 FROM CX032MS K
                WHERE K.USE_DATE = CX032MS.USE_DATE AND K.COURSE_CODE = CX032MS.COURSE_CODE
                  AND K.TEE_TIME = CX032MS.TEE_TIME AND K.BU_CODE <> CX032MS.BU_CODE
                  AND ((K.STATUS_CODE NOT IN ('RP', 'RB', 'BA', 'BB', 'BS')
                        AND CX032MS.STATUS_CODE IN ('RP', 'RB', 'BA', 'BB', 'BS'))
                    OR (K.BU_CODE < CX032MS.BU_CODE
                        AND (K.STATUS_CODE IN ('RP', 'RB', 'BA', 'BB', 'BS'))
                          = (CX032MS.STATUS_CODE IN ('RP', 'RB', 'BA', 'BB', 'BS')))));
CREATE UNIQUE INDEX UX_CX032MS_01 ON CX032MS (USE_DATE, COURSE_CODE, TEE_TIME);
