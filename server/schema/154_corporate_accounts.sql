-- The reservation entry's allotment forecast starts from the corporate
-- accounts (bond "04", paid in full); among a resort's memberships a scan of
-- them all cost more than the rest of the entry's opening together.
CREATE INDEX IX_AA010MS_BOND ON AA010MS (BOND_CODE, FULL_PAYMENT_CODE);
