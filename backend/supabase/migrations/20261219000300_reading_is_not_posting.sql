-- Reading is not posting: a member marks a room read wherever they may read it, also a one-to-one
-- room whose other side blocked them or is no longer a friend. So such a room counts its unread
-- messages as any room does: an unread count that fell to nothing when the other side blocked the
-- user told them of the block. Messages of people the user blocked still do not count, since the
-- app hides them.

create or replace function public.mark_conversation_read(p_conv uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform private.require_member(p_conv);
  update public.conversation_members set last_read_at = clock_timestamp()
  where conversation_id = p_conv and user_id = private.me();
end
$$;

-- A room's last message, which the room list previews, is likewise the last one of someone the
-- user has not blocked.
create or replace function private.room_summaries(p_me uuid)
returns table (
  conversation_id uuid,
  kind text,
  title text,
  unread integer,
  last_body text,
  last_kind text,
  last_at timestamptz,
  last_sender_id uuid,
  last_deleted boolean
)
language sql stable
set search_path = ''
as $$
  select c.id, c.kind, c.title,
         (select count(*)::integer
          from public.messages m
          where m.conversation_id = c.id
            and m.sender_id <> p_me
            and m.deleted_at is null
            and m.created_at > coalesce(me.last_read_at, me.joined_at)
            and not exists (select 1 from public.blocks b where b.blocker_id = p_me and b.blocked_id = m.sender_id)),
         last.body, last.kind, last.created_at, last.sender_id, last.deleted_at is not null
  from public.conversation_members me
  join public.conversations c on c.id = me.conversation_id
  left join lateral (
    select m.body, m.kind, m.created_at, m.sender_id, m.deleted_at
    from public.messages m
    where m.conversation_id = c.id
      and not exists (select 1 from public.blocks b where b.blocker_id = p_me and b.blocked_id = m.sender_id)
    order by m.created_at desc, m.id desc
    limit 1
  ) last on true
  where me.user_id = p_me
$$;
