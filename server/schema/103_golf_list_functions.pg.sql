-- Companions, hotel stay and round fee columns of the golf lists; SQLite gets
-- the same bodies from C++ (server/procedures/GolfLists.cpp). Keep both in step.

-- The companions of a golf reservation in entry order, "김동반,이동반"; the
-- member's name stands for a companion entered by number only. NULL when none.
CREATE OR REPLACE FUNCTION fn_cai020_02(rsv_no text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(COALESCE(NULLIF(TRIM(c.guest_name), ''), b.member_name), ',' ORDER BY c.key_seq)
      FROM ca021dt c
      LEFT JOIN bb010ms b ON b.member_no = c.member_no
     WHERE c.rsv_no = $1
$$;

-- The member's live hotel stays that take in the play date, from check-in to
-- check-out day: "가족호텔 G 07/10 2박", several joined by ", ". NULL when none.
CREATE OR REPLACE FUNCTION fn_cai020_03(member_no text, come_date text) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(COALESCE(j.upjang_name, r.upjang_code) || ' ' || COALESCE(r.room_type, '') || ' '
                      || SUBSTR(r.checkin_date, 5, 2) || '/' || SUBSTR(r.checkin_date, 7, 2) || ' '
                      || r.nights::text || '박', ', ' ORDER BY r.checkin_date, r.rsv_no)
      FROM ca010ms r
      LEFT JOIN ja010ms j ON j.upjang_code = r.upjang_code
     WHERE r.member_no = $1 AND r.checkin_date <= $2 AND r.checkout_date >= $2
       AND r.status_code IN ('R', 'U')
$$;

-- The fee of a round: the fee the front desk recorded, else the price of its
-- charge kind, rate kind, day kind and part; 0 when there is no such round.
CREATE OR REPLACE FUNCTION fn_cai020_04(sale_date text, locker_no text, locker_seq text) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT COALESCE((SELECT COALESCE(h.green_fee,
                                     fn_cai020_01(NULL, h.charge_gubun, h.rate_gubun,
                                                  (SELECT d.busi_code FROM cx030ms d WHERE d.use_date = h.sale_date),
                                                  NULL,
                                                  (SELECT MIN(t.bu_code) FROM cx032ms t
                                                    WHERE t.use_date = h.sale_date AND t.course_code = h.come_course
                                                      AND t.tee_time = h.come_time)))
                       FROM ha010ms h
                      WHERE h.sale_date = $1 AND h.locker_no = $2 AND h.locker_seq = $3), 0)
$$;
